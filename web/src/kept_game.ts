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

// Keeps the game; false when the storage cannot take it (a game too large for the browser's
// quota). The last copy that fitted stays then: a reload finds that one rather than none.
export function Keep(game: KeptGame): boolean {
  try {
    localStorage.setItem(kKey, JSON.stringify({ ...game, bytes: ToBase64(game.bytes) }));
    return true;
  } catch {
    return false;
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
