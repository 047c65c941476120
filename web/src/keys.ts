// The window's keys, from the core's table in the portable form "Ctrl+Shift+Z", matched against
// the browser's key events. On a Mac the Command key stands for Ctrl.

const kKeyNames: Record<string, string> = {
  left: 'arrowleft',
  right: 'arrowright',
  up: 'arrowup',
  down: 'arrowdown',
  pgup: 'pageup',
  pgdown: 'pagedown',
  del: 'delete',
  ins: 'insert',
};

interface Chord {
  ctrl: boolean;
  shift: boolean;
  alt: boolean;
  key: string;
}

export function ParseKeys(keys: string): Chord {
  const parts = keys.toLowerCase().split('+');
  const key = parts[parts.length - 1];
  return {
    ctrl: parts.includes('ctrl'),
    shift: parts.includes('shift'),
    alt: parts.includes('alt'),
    key: kKeyNames[key] ?? key,
  };
}

function Matches(chord: Chord, event: KeyboardEvent): boolean {
  return (
    chord.key === event.key.toLowerCase() &&
    chord.ctrl === (event.ctrlKey || event.metaKey) &&
    chord.shift === event.shiftKey &&
    chord.alt === event.altKey
  );
}

export class KeyTable {
  private readonly chords: { chord: Chord; id: number }[];

  constructor(bindings: { keys: string; id: number }[]) {
    this.chords = bindings.map((binding) => ({ chord: ParseKeys(binding.keys), id: binding.id }));
  }

  // The command of the key, or nothing.
  CommandOf(event: KeyboardEvent): number | undefined {
    return this.chords.find((entry) => Matches(entry.chord, event))?.id;
  }
}
