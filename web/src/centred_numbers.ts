// The move numbers written in the middle of their stones, white on black stones and black on
// white and flower stones, in a size that fits three digits inside the stone: the option of
// 查看 that the desktop draws the same way.
import { kFontFamily } from './board_pictures';
import type { BoardInfo, GameState, ViewState } from './core';

// The widest number the board shows, and how much of the stone's width it may take.
const kWidestNumber = '888';
const kWidthOnStone = 0.8;

function NumberFont(context: CanvasRenderingContext2D, cell: number): string {
  let size = Math.floor(cell / 2);
  context.font = `bold ${size}px ${kFontFamily}`;
  const width = context.measureText(kWidestNumber).width;
  if (width > cell * kWidthOnStone) {
    size = Math.max(1, Math.floor((size * cell * kWidthOnStone) / width));
  }
  return `bold ${size}px ${kFontFamily}`;
}

export function PaintCentredNumbers(
  context: CanvasRenderingContext2D,
  game: GameState,
  view: ViewState,
  board: BoardInfo,
): void {
  context.font = NumberFont(context, board.cell);
  context.textAlign = 'center';
  context.textBaseline = 'middle';
  for (const mark of view.moveNumbers) {
    const [x, y] = mark.point;
    const onBlack = game.board[y - 1]?.[x - 1] === 'X';
    context.fillStyle = onBlack ? 'white' : 'black';
    context.fillText(String(mark.number), board.cell * x + 0.5, board.cell * y + 0.5);
  }
}
