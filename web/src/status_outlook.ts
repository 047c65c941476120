// The panes beside the status bar's prompt, with the desktop's texts: what the last arrangement
// made passes, the coming move (its number, its place in the block of ten and the colour of its
// stone, with a small stone of that colour) and the black and white stones the capture passes
// took off. A pane 查看 has switched off is hidden.
import type { BoardDisplays } from './board_displays';
import type { GameState, Shell, ViewState } from './core';

// The pattern with "%1", "%2", ... replaced by the values, as the desktop fills it.
function Filled(pattern: string, values: (string | number)[]): string {
  return values.reduce<string>(
    (text, value, i) => text.replace(`%${i + 1}`, String(value)),
    pattern,
  );
}

export class StatusOutlook {
  private readonly arranged = document.createElement('span');
  private readonly next = document.createElement('span');
  private readonly stone = document.createElement('i');
  private readonly nextText = document.createElement('span');
  private readonly taken = document.createElement('span');

  constructor(
    private readonly panes: Shell['panes'],
    prompt: HTMLElement,
  ) {
    this.arranged.id = 'arranged';
    this.next.id = 'next';
    this.stone.className = 'stone';
    this.next.append(this.stone, this.nextText);
    this.taken.id = 'taken';
    prompt.after(this.arranged, this.next, this.taken);
  }

  Show(game: GameState, view: ViewState, displays: BoardDisplays): void {
    const next = game.next;
    this.next.hidden = !displays.Shows('shownext');
    this.stone.dataset.colour = next.colour;
    this.next.classList.toggle('convertible', next.convertible);
    this.nextText.textContent = Filled(this.panes.next, [
      next.move,
      view.outlook.place,
      view.outlook.colourWord,
    ]);
    this.taken.hidden = !displays.Shows('showtaken');
    this.taken.textContent = Filled(this.panes.taken, [game.taken.black, game.taken.white]);
    const made = game.arranged;
    this.arranged.hidden = !displays.Shows('showarranged') || !made;
    if (made) {
      const rules = Object.entries(made.byRule).map(([rule, count]) =>
        Filled(this.panes.arrangedRule, [rule, count]),
      );
      this.arranged.textContent = Filled(this.panes.arranged, [made.passes, rules.join('，')]);
      this.arranged.title = Filled(this.panes.arrangedMoves, [made.moves.join(', ')]);
    }
  }
}
