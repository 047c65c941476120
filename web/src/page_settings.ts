// The page's own settings, kept in the browser's storage: what the desktop keeps in its
// settings file and the page needs of its own, Kavo's player's among them.

const kKey = 'kavo.settings';

export interface PageSettings {
  // Against Kavo's player: the human takes black, and the player's level from 1 to 10.
  humanBlack: boolean;
  level: number;
  // A tap on the board only marks its point; a second tap on the same point plays there.
  confirmTap: boolean;
  // The words of the board's displays that 查看 has switched off.
  hiddenDisplays: string[];
}

const kDefaults: PageSettings = {
  humanBlack: true,
  level: 8,
  confirmTap: false,
  hiddenDisplays: [],
};

export function LoadSettings(): PageSettings {
  try {
    return { ...kDefaults, ...JSON.parse(localStorage.getItem(kKey) ?? '{}') };
  } catch {
    return { ...kDefaults };
  }
}

export function KeepSettings(settings: PageSettings): void {
  try {
    localStorage.setItem(kKey, JSON.stringify(settings));
  } catch {
    // Storage refused (private browsing, full): the settings hold until the page closes.
  }
}
