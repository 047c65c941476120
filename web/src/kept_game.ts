// The game kept in the browser's storage after every change, so that a reload finds it again:
// the bytes the desktop keeps against a crash, whether the game was saved, what its SGF file
// said of it, and the view's modes.

const kKey = 'kavo.game';

export interface KeptGame {
  bytes: Uint8Array;
  modified: boolean;
  // The game report's gameInfo: the line under the board shows it again after the reload.
  gameInfo: Record<string, string>;
  // The command ids of the number display and the right-click mode to choose again.
  modes: number[];
  toolbar: boolean;
  statusBar: boolean;
  // The comment pane under the board is shown.
  commentPane: boolean;
}

function ToBase64(bytes: Uint8Array): string {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
}

function FromBase64(text: string): Uint8Array {
  return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
}

export function Keep(game: KeptGame): void {
  try {
    localStorage.setItem(kKey, JSON.stringify({ ...game, bytes: ToBase64(game.bytes) }));
  } catch {
    // A game too long for the storage: an older one must not come back in its place.
    localStorage.removeItem(kKey);
  }
}

export function LoadKept(): KeptGame | null {
  try {
    const text = localStorage.getItem(kKey);
    if (!text) {
      return null;
    }
    const kept = JSON.parse(text);
    return { gameInfo: {}, commentPane: false, ...kept, bytes: FromBase64(kept.bytes) } as KeptGame;
  } catch {
    return null;
  }
}
