// The stones' sounds, synthesised with the Web Audio API as the desktop synthesises its own: a
// short knock of wood for a stone placed, and for a capture the knock and the rattle of stones
// taken off. The core says which sound a command made; the page only plays it.

let audio: AudioContext | null = null;

// A damped tone with a burst of noise at its start, at `start` seconds from now.
function Knock(context: AudioContext, start: number, pitch: number, loudness: number): void {
  const length = 0.045;
  const at = context.currentTime + start;
  const tone = context.createOscillator();
  tone.frequency.value = pitch;
  const toneGain = context.createGain();
  toneGain.gain.setValueAtTime(0.7 * loudness, at);
  toneGain.gain.exponentialRampToValueAtTime(0.001, at + length);
  tone.connect(toneGain).connect(context.destination);
  tone.start(at);
  tone.stop(at + length);

  const noise = context.createBuffer(1, Math.ceil(context.sampleRate * length), context.sampleRate);
  const samples = noise.getChannelData(0);
  let seed = 12345;
  for (let i = 0; i < samples.length; ++i) {
    seed = (seed * 1664525 + 1013904223) >>> 0;
    samples[i] = ((seed >>> 8) / (1 << 24)) * 2 - 1;
  }
  const hiss = context.createBufferSource();
  hiss.buffer = noise;
  const hissGain = context.createGain();
  hissGain.gain.setValueAtTime(0.5 * loudness, at);
  hissGain.gain.exponentialRampToValueAtTime(0.001, at + 0.008);
  hiss.connect(hissGain).connect(context.destination);
  hiss.start(at);
}

// Plays 'stone' or 'capture'; any other word, or a browser without sound, plays nothing.
export function PlayStoneSound(sound: string): void {
  if (sound !== 'stone' && sound !== 'capture') {
    return;
  }
  try {
    audio ??= new AudioContext();
    Knock(audio, 0, 1900, 0.8);
    if (sound === 'capture') {
      Knock(audio, 0.07, 1300, 0.55);
      Knock(audio, 0.12, 1100, 0.45);
      Knock(audio, 0.16, 1250, 0.35);
    }
  } catch {
    // No sound device: the game goes on in silence.
  }
}
