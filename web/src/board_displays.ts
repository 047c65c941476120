// The board's displays that 查看 switches off and on, by their commands' words, all on until
// switched off; the page keeps which are off with its settings.
export const kDisplayWords = [
  'shownext',
  'showforbidden',
  'showconverted',
  'showtaken',
  'showarranged',
] as const;

export type DisplayWord = (typeof kDisplayWords)[number];

export class BoardDisplays {
  private readonly hidden: Set<string>;

  constructor(hidden: string[]) {
    this.hidden = new Set(hidden);
  }

  Shows(word: DisplayWord): boolean {
    return !this.hidden.has(word);
  }

  Toggle(word: DisplayWord): void {
    if (!this.hidden.delete(word)) {
      this.hidden.add(word);
    }
  }

  Hidden(): string[] {
    return [...this.hidden];
  }
}
