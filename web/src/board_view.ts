// The board view: the whole scene on one canvas (board, stones, last-move marker, status line,
// move numbers) in the desktop's 600 x 632 pixels, scaled to fill the width or the height the
// page leaves it and sharp at the screen's pixel ratio, with the line of game information under it; clicks, taps
// and long presses turned into board points.
import { BoardPictures, kBoardPixels, kFontFamily, type StoneState } from './board_pictures';
import { PaintCentredNumbers } from './centred_numbers';
import type { Core, GameState, ViewState } from './core';
import type { BoardDisplays } from './board_displays';
import { PaintConvertedBadges, PaintForbidden, PaintHoverStone, RefusalAt } from './outlook_marks';
import { TapConfirm } from './tap_confirm';

export const kSceneWidth = 600;
// The board and one line of status text under it.
export const kSceneHeight = 632;

const kMarkerColour = 'rgb(250, 0, 0)';
// The point a first tap marked, waiting for the second.
const kTapMarkColour = 'rgb(0, 110, 230)';
const kEvenNumberColour = 'rgb(0, 0, 230)';
const kOddNumberColour = 'rgb(0, 200, 0)';
const kNumberShadowColour = 'rgb(160, 160, 160)';
// A touch held this long is the right click.
const kLongPressMs = 500;
// A touch that moves further than this is no tap.
const kTapSlop = 10;

// The status bar's height at its least: its padding, border and least content.
function StatusBarLeast(status: HTMLElement): number {
  const style = getComputedStyle(status);
  return (
    parseFloat(style.minHeight) +
    parseFloat(style.paddingTop) +
    parseFloat(style.paddingBottom) +
    parseFloat(style.borderTopWidth) +
    parseFloat(style.borderBottomWidth)
  );
}

export interface BoardInput {
  LeftClick(x: number, y: number): void;
  RightClick(x: number, y: number): void;
  // The refusal a click at a held point would meet, shown where a tooltip cannot be.
  Explain(reason: string): void;
}

export class BoardView {
  private readonly pictures = new BoardPictures();
  private readonly context: CanvasRenderingContext2D;
  private game: GameState | null = null;
  private view: ViewState | null = null;
  private displays: BoardDisplays | null = null;
  private ratio = 1;
  readonly taps = new TapConfirm();
  // The board point under the mouse, where the coming stone shows faintly.
  private hover: [number, number] | null = null;

  constructor(
    readonly canvas: HTMLCanvasElement,
    private readonly infoLine: HTMLElement,
    // The bar under the board that gives up its room for the board.
    private readonly statusBar: HTMLElement,
    private readonly core: Core,
    private readonly input: BoardInput,
  ) {
    this.context = canvas.getContext('2d')!;
    infoLine.style.paddingInline = `${core.shell.statusLine.statusX}px`;
    // The frame follows the window; the bars above and below the board change their height
    // when they are shown, hidden or wrapped.
    const observer = new ResizeObserver(() => this.Resize());
    observer.observe(canvas.parentElement!.parentElement!);
    for (const part of this.OtherParts()) {
      observer.observe(part);
    }
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () =>
      this.Resize(),
    );
    this.TakePointer();
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  Show(game: GameState, view: ViewState, displays: BoardDisplays): void {
    this.game = game;
    this.view = view;
    this.displays = displays;
    this.taps.Clear();
    this.canvas.title = this.Refusal(this.hover);
    // The kept count and the game's information share the line, as on the desktop.
    const line = [view.count?.text ?? '', view.infoLine].filter((t) => t !== '').join('    ');
    this.infoLine.textContent = line;
    this.infoLine.title = line;
    this.Paint();
  }

  // The frame's parts besides the board: the bars above and below it, the lines under it.
  private OtherParts(): HTMLElement[] {
    const view = this.canvas.parentElement!;
    return [...view.parentElement!.children, ...view.children].filter(
      (part): part is HTMLElement =>
        part instanceof HTMLElement && part !== view && part !== this.canvas,
    );
  }

  // The scene keeps its shape and fills the frame's width or the height the other bars leave
  // it, the status bar at its least; the status bar takes what remains.
  private Resize(): void {
    const parent = this.canvas.parentElement!;
    let height = parent.parentElement!.clientHeight;
    for (const part of this.OtherParts()) {
      if (!part.hidden) {
        height -= part === this.statusBar ? StatusBarLeast(part) : part.offsetHeight;
      }
    }
    const scale = Math.max(0, Math.min(parent.clientWidth / kSceneWidth, height / kSceneHeight));
    const cssWidth = kSceneWidth * scale;
    this.canvas.style.width = `${cssWidth}px`;
    this.canvas.style.height = `${kSceneHeight * scale}px`;
    this.infoLine.style.width = `${cssWidth}px`;
    // The comment pane under the board is as wide as the board.
    parent.style.setProperty('--board-width', `${cssWidth}px`);
    this.ratio = scale * devicePixelRatio;
    this.canvas.width = Math.round(kSceneWidth * this.ratio);
    this.canvas.height = Math.round(kSceneHeight * this.ratio);
    this.Paint();
  }

  private Paint(): void {
    if (!this.game || !this.view || this.canvas.width === 0) {
      return;
    }
    const context = this.context;
    const game = this.game;
    const lines = game.size;
    const board = this.core.Board(lines);
    context.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
    context.fillStyle = 'white';
    context.fillRect(0, 0, kSceneWidth, kSceneHeight);
    context.drawImage(
      this.pictures.Board(lines, board, this.ratio, this.view.usualCoordinates),
      0,
      0,
      kBoardPixels,
      kBoardPixels,
    );
    for (let y = 1; y <= lines; ++y) {
      for (let x = 1; x <= lines; ++x) {
        const state = game.board[y - 1][x - 1];
        if (state === 'X' || state === 'O' || state === '*') {
          const stone = this.pictures.Stone(board, state as StoneState, this.ratio);
          context.drawImage(
            stone,
            board.cell * x - board.half,
            board.cell * y - board.half,
            board.cell,
            board.cell,
          );
        }
      }
    }
    this.PaintTerritory(board.cell);
    const displays = this.displays!;
    if (displays.Shows('showconverted')) {
      PaintConvertedBadges(context, board, this.view.converted);
    }
    if (displays.Shows('showforbidden')) {
      PaintForbidden(context, board, game, this.core.shell.flowerRefusals);
    }
    if (this.hover && displays.Shows('shownext')) {
      PaintHoverStone(context, this.pictures, board, game, this.ratio, this.hover);
    }
    const marker = this.view.marker;
    if (marker) {
      // On whole screen pixels, so that the thin frame stays sharp at any scale.
      const [left, top, right, bottom] = marker.rect.map((v) => Math.round(v * this.ratio));
      const width = Math.max(1, Math.round(this.ratio));
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.strokeStyle = kMarkerColour;
      context.lineWidth = width;
      context.strokeRect(
        left + width / 2,
        top + width / 2,
        right - left - width,
        bottom - top - width,
      );
      context.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
    }
    this.PaintStatusLine();
    if (this.view.centredNumbers) {
      PaintCentredNumbers(context, game, this.view, board);
    } else {
      this.PaintMoveNumbers();
    }
    this.PaintTapMark();
  }

  private PaintTapMark(): void {
    const marked = this.taps.Marked();
    if (!marked) {
      return;
    }
    const board = this.core.Board(this.game!.size);
    const context = this.context;
    context.strokeStyle = kTapMarkColour;
    context.lineWidth = Math.max(2, board.cell / 12);
    context.beginPath();
    context.arc(board.cell * marked[0], board.cell * marked[1], board.half * 0.8, 0, 2 * Math.PI);
    context.stroke();
  }

  // A small square of the owner's colour on each empty point of a side's counted territory.
  private PaintTerritory(cell: number): void {
    const context = this.context;
    const side = Math.round(cell / 3);
    const board = this.game!.board;
    this.view!.count?.territory.forEach((row, y) => {
      [...row].forEach((owner, x) => {
        if (board[y][x] === '.' && (owner === 'X' || owner === 'O')) {
          context.fillStyle = owner === 'X' ? 'black' : 'white';
          context.strokeStyle = 'black';
          context.lineWidth = 1;
          const left = cell * (x + 1) - side / 2;
          const top = cell * (y + 1) - side / 2;
          context.fillRect(left, top, side, side);
          context.strokeRect(left + 0.5, top + 0.5, side - 1, side - 1);
        }
      });
    });
  }

  // The band under the board is cleared to white whenever the status line is drawn.
  private PaintStatusLine(): void {
    const game = this.game!;
    if (game.moveCount <= 0) {
      return;
    }
    const line = this.core.shell.statusLine;
    const context = this.context;
    context.font = `16px ${kFontFamily}`;
    context.fillStyle = 'black';
    context.textAlign = 'left';
    context.textBaseline = 'top';
    context.fillText(this.view!.status, line.statusX, line.y);
    context.fillText(game.captureText, line.captureX, line.y);
  }

  private PaintMoveNumbers(): void {
    const context = this.context;
    const pixelSize = this.game!.size === 19 ? 12 : 15;
    context.font = `${pixelSize}px ${kFontFamily}`;
    context.textAlign = 'left';
    context.textBaseline = 'top';
    for (const mark of this.view!.moveNumbers) {
      const [x, y] = mark.corner;
      const text = String(mark.number);
      context.fillStyle = kNumberShadowColour;
      context.fillText(text, x + 1, y + 1);
      context.fillStyle = mark.number % 2 === 0 ? kEvenNumberColour : kOddNumberColour;
      context.fillText(text, x, y);
      // A move with a comment has its number underlined, as on the desktop.
      if (mark.commented) {
        context.fillRect(x, y + pixelSize + 1, context.measureText(text).width, 1);
      }
    }
  }

  // The faint stone and the tooltip follow the mouse from point to point.
  private Hover(point: [number, number] | null): void {
    if (this.hover?.[0] === point?.[0] && this.hover?.[1] === point?.[1]) {
      return;
    }
    this.hover = point;
    this.canvas.title = this.Refusal(point);
    this.Paint();
  }

  // What a click at the point would be refused for, while the board marks such points.
  private Refusal(point: [number, number] | null): string {
    if (!point || !this.game || !this.displays?.Shows('showforbidden')) {
      return '';
    }
    return RefusalAt(this.game, ...point);
  }

  // The board point under a place of the page; the core checks whether it is on the board.
  private PointAt(clientX: number, clientY: number): [number, number] {
    const rect = this.canvas.getBoundingClientRect();
    const px = Math.floor(((clientX - rect.left) * kSceneWidth) / rect.width);
    const py = Math.floor(((clientY - rect.top) * kSceneHeight) / rect.height);
    return this.core.PointFromPixel(px, py, this.game?.size ?? 9);
  }

  // A mouse acts when its button goes down, as on the desktop; a touch acts when it ends, as a
  // tap, or after it has been held, as the right click.
  private TakePointer(): void {
    let touch: { id: number; x: number; y: number; timer: number } | null = null;
    const endTouch = () => {
      if (touch) {
        clearTimeout(touch.timer);
        touch = null;
      }
    };
    this.canvas.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse') {
        const [x, y] = this.PointAt(event.clientX, event.clientY);
        if (event.button === 0) {
          this.input.LeftClick(x, y);
        } else if (event.button === 2) {
          this.input.RightClick(x, y);
        }
        return;
      }
      endTouch();
      const held = { id: event.pointerId, x: event.clientX, y: event.clientY, timer: 0 };
      held.timer = window.setTimeout(() => {
        touch = null;
        const [x, y] = this.PointAt(held.x, held.y);
        const reason = this.Refusal([x, y]);
        if (reason !== '') {
          this.input.Explain(reason);
        }
        this.input.RightClick(x, y);
      }, kLongPressMs);
      touch = held;
    });
    this.canvas.addEventListener('pointermove', (event) => {
      if (event.pointerType === 'mouse') {
        this.Hover(this.PointAt(event.clientX, event.clientY));
      }
      if (
        touch &&
        event.pointerId === touch.id &&
        Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > kTapSlop
      ) {
        endTouch();
      }
    });
    this.canvas.addEventListener('pointerup', (event) => {
      if (touch && event.pointerId === touch.id) {
        const [x, y] = this.PointAt(touch.x, touch.y);
        endTouch();
        if (this.taps.Take(x, y)) {
          this.input.LeftClick(x, y);
        } else {
          this.Paint();
        }
      }
    });
    this.canvas.addEventListener('pointercancel', endTouch);
    this.canvas.addEventListener('pointerleave', () => this.Hover(null));
    // A double click is two clicks, each its own move; nothing else happens.
    this.canvas.addEventListener('dblclick', (event) => event.preventDefault());
  }
}
