// The board view: the whole scene on one canvas (board, stones, last-move marker, status line,
// move numbers) in the desktop's 600 x 632 pixels, scaled to the space the page gives it and
// sharp at the screen's pixel ratio, with the line of game information under it; clicks, taps
// and long presses turned into board points.
import { BoardPictures, kBoardPixels, kFontFamily, type StoneState } from './board_pictures';
import { PaintCentredNumbers } from './centred_numbers';
import type { Core, GameState, ViewState } from './core';

export const kSceneWidth = 600;
// The board and one line of status text under it.
export const kSceneHeight = 632;

const kMarkerColour = 'rgb(250, 0, 0)';
const kEvenNumberColour = 'rgb(0, 0, 230)';
const kOddNumberColour = 'rgb(0, 200, 0)';
const kNumberShadowColour = 'rgb(160, 160, 160)';
// A touch held this long is the right click.
const kLongPressMs = 500;
// A touch that moves further than this is no tap.
const kTapSlop = 10;

export interface BoardInput {
  LeftClick(x: number, y: number): void;
  RightClick(x: number, y: number): void;
}

export class BoardView {
  private readonly pictures = new BoardPictures();
  private readonly context: CanvasRenderingContext2D;
  private game: GameState | null = null;
  private view: ViewState | null = null;
  private ratio = 1;

  constructor(
    readonly canvas: HTMLCanvasElement,
    private readonly infoLine: HTMLElement,
    private readonly core: Core,
    private readonly input: BoardInput,
  ) {
    this.context = canvas.getContext('2d')!;
    infoLine.style.paddingInline = `${core.shell.statusLine.statusX}px`;
    new ResizeObserver(() => this.Resize()).observe(canvas.parentElement!);
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () =>
      this.Resize(),
    );
    this.TakePointer();
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  Show(game: GameState, view: ViewState): void {
    this.game = game;
    this.view = view;
    // The kept count and the game's information share the line, as on the desktop.
    const line = [view.count?.text ?? '', view.infoLine].filter((t) => t !== '').join('    ');
    this.infoLine.textContent = line;
    this.infoLine.title = line;
    this.Paint();
  }

  // The scene fills the width it is given, up to the desktop's size, and keeps its shape.
  private Resize(): void {
    const parent = this.canvas.parentElement!;
    const scale = Math.min(1, parent.clientWidth / kSceneWidth);
    const cssWidth = kSceneWidth * scale;
    this.canvas.style.width = `${cssWidth}px`;
    this.canvas.style.height = `${kSceneHeight * scale}px`;
    this.infoLine.style.width = `${cssWidth}px`;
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
    const marker = this.view.marker;
    if (marker) {
      const [left, top, right, bottom] = marker.rect;
      context.strokeStyle = kMarkerColour;
      context.lineWidth = 1;
      context.strokeRect(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
    }
    this.PaintStatusLine();
    if (this.view.centredNumbers) {
      PaintCentredNumbers(context, game, this.view, board);
    } else {
      this.PaintMoveNumbers();
    }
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
        this.input.RightClick(x, y);
      }, kLongPressMs);
      touch = held;
    });
    this.canvas.addEventListener('pointermove', (event) => {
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
        this.input.LeftClick(x, y);
      }
    });
    this.canvas.addEventListener('pointercancel', endTouch);
    // A double click is two clicks, each its own move; nothing else happens.
    this.canvas.addEventListener('dblclick', (event) => event.preventDefault());
  }
}
