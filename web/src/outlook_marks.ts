// What the board shows of the coming move, drawn as the desktop draws it: a red cross on every
// empty point a click would refuse, a purple square where a flower stone's own prohibition
// refuses it, and under the mouse a faint stone of the coming colour; and a small flower on
// every stone that a 9th or 10th move put down as black or white.
import type { BoardPictures, StoneState } from './board_pictures';
import type { BoardInfo, GameState } from './core';

const kForbiddenCrossColour = 'rgb(220, 30, 30)';
const kFlowerProhibitionColour = 'rgba(150, 40, 210, 0.47)';
const kHoverStoneOpacity = 0.45;
const kBadgePetalColour = 'rgb(235, 90, 170)';
const kBadgeHeartColour = 'rgb(255, 220, 40)';
const kBadgeOutlineColour = 'rgb(255, 255, 255)';

const kStoneOfColour: Record<GameState['next']['colour'], StoneState> = {
  black: 'X',
  white: 'O',
  flower: '*',
};

// flowerRefusals: the texts of the refusals that only a flower move meets.
export function PaintForbidden(
  context: CanvasRenderingContext2D,
  board: BoardInfo,
  game: GameState,
  flowerRefusals: string[],
): void {
  const arm = Math.floor(board.cell / 5);
  context.strokeStyle = kForbiddenCrossColour;
  context.fillStyle = kFlowerProhibitionColour;
  context.lineWidth = 2;
  for (const { x, y, reason } of game.forbidden) {
    const cx = board.cell * x;
    const cy = board.cell * y;
    if (flowerRefusals.includes(reason)) {
      const half = board.half - 2;
      context.fillRect(cx - half, cy - half, 2 * half + 1, 2 * half + 1);
    } else {
      context.beginPath();
      context.moveTo(cx - arm, cy - arm);
      context.lineTo(cx + arm, cy + arm);
      context.moveTo(cx - arm, cy + arm);
      context.lineTo(cx + arm, cy - arm);
      context.stroke();
    }
  }
}

// The refusal a click at the point would meet; empty when it would be played.
export function RefusalAt(game: GameState, x: number, y: number): string {
  return game.forbidden.find((point) => point.x === x && point.y === y)?.reason ?? '';
}

// The faint stone goes only on an empty point of the board that a click would take.
export function PaintHoverStone(
  context: CanvasRenderingContext2D,
  pictures: BoardPictures,
  board: BoardInfo,
  game: GameState,
  ratio: number,
  [x, y]: [number, number],
): void {
  if (game.board[y - 1]?.[x - 1] !== '.' || RefusalAt(game, x, y) !== '') {
    return;
  }
  context.globalAlpha = kHoverStoneOpacity;
  context.drawImage(
    pictures.Stone(board, kStoneOfColour[game.next.colour], ratio),
    board.cell * x - board.half,
    board.cell * y - board.half,
    board.cell,
    board.cell,
  );
  context.globalAlpha = 1;
}

// Four petals of the flower stones' pink round a yellow heart, in the stone's upper right,
// outlined so that the flower shows on black and on white.
export function PaintConvertedBadges(
  context: CanvasRenderingContext2D,
  board: BoardInfo,
  converted: [number, number][],
): void {
  const petal = Math.max(1.5, board.cell * 0.09);
  context.strokeStyle = kBadgeOutlineColour;
  context.lineWidth = Math.max(0.5, petal * 0.3);
  const disc = (x: number, y: number, radius: number, colour: string) => {
    context.fillStyle = colour;
    context.beginPath();
    context.arc(x, y, radius, 0, 2 * Math.PI);
    context.fill();
    context.stroke();
  };
  for (const [x, y] of converted) {
    const hx = board.cell * x - board.half + board.cell - 2.2 * petal;
    const hy = board.cell * y - board.half + 2.2 * petal;
    for (const [dx, dy] of [
      [-1, 0],
      [1, 0],
      [0, -1],
      [0, 1],
    ]) {
      disc(hx + dx * petal, hy + dy * petal, petal, kBadgePetalColour);
    }
    disc(hx, hy, petal * 0.7, kBadgeHeartColour);
  }
}
