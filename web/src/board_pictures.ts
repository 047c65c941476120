// The board picture of each size (600 x 600: wood, grid, star points, coordinate labels) and
// the three stone pictures, drawn as the desktop draws them, at the screen's resolution, the
// first time they are asked for and kept from then on.
import type { BoardInfo } from './core';

export const kBoardPixels = 600;
const kLineColour = 'rgb(40, 26, 12)';
export const kFontFamily = '"WenQuanYi Micro Hei", "Microsoft YaHei", "PingFang SC", sans-serif';

export type StoneState = 'X' | 'O' | '*';

function NewCanvas(
  logicalSide: number,
  ratio: number,
): [HTMLCanvasElement, CanvasRenderingContext2D] {
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = Math.round(logicalSide * ratio);
  const context = canvas.getContext('2d')!;
  context.scale(ratio, ratio);
  return [canvas, context];
}

// A light orange-brown wood: long rings across the board, bent a little, with a finer grain,
// one value per board pixel.
function Wood(): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = kBoardPixels;
  const context = canvas.getContext('2d')!;
  const image = context.createImageData(kBoardPixels, kBoardPixels);
  const clamp = (v: number) => Math.min(255, Math.max(0, Math.trunc(v)));
  for (let y = 0; y < kBoardPixels; ++y) {
    for (let x = 0; x < kBoardPixels; ++x) {
      const bend = 9.0 * Math.sin(x * 0.009 + y * 0.004) + 2.5 * Math.sin(x * 0.041 + 1.0);
      const ring =
        0.6 * Math.sin((y + bend) * 0.21) + 0.4 * Math.sin((y + 1.7 * bend) * 0.57 + 1.3);
      const fine = Math.sin((y + bend) * 2.3 + x * 0.004);
      const shade = 1.0 + 0.045 * ring + 0.012 * fine + 0.02 * Math.sin(x * 0.006);
      const i = (y * kBoardPixels + x) * 4;
      image.data[i] = clamp(224 * shade);
      image.data[i + 1] = clamp(178 * shade);
      image.data[i + 2] = clamp(112 * shade);
      image.data[i + 3] = 255;
    }
  }
  context.putImageData(image, 0, 0);
  return canvas;
}

function StarPoints(lines: number): [number, number][] {
  if (lines === 19) {
    return [
      [4, 4],
      [4, 10],
      [4, 16],
      [10, 4],
      [10, 10],
      [10, 16],
      [16, 4],
      [16, 10],
      [16, 16],
    ];
  }
  if (lines === 13) {
    return [
      [4, 4],
      [4, 10],
      [10, 4],
      [10, 10],
      [7, 7],
    ];
  }
  return [[5, 5]];
}

const kStarDiameter: Record<number, number> = { 19: 7, 13: 10, 9: 13 };
const kLabelPixelSize: Record<number, number> = { 19: 11, 13: 15, 9: 19 };

function PaintGrid(context: CanvasRenderingContext2D, lines: number, board: BoardInfo): void {
  const cell = board.cell;
  const last = cell * lines;
  context.strokeStyle = kLineColour;
  context.lineWidth = 1;
  context.beginPath();
  for (let k = 2; k < lines; ++k) {
    // Half a pixel in, so that a line of one pixel covers one row of pixels.
    context.moveTo(cell * k + 0.5, cell);
    context.lineTo(cell * k + 0.5, last + 1);
    context.moveTo(cell, cell * k + 0.5);
    context.lineTo(last + 1, cell * k + 0.5);
  }
  context.stroke();
  context.lineWidth = 2;
  context.strokeRect(cell, cell, last - cell, last - cell);
  context.fillStyle = kLineColour;
  const radius = kStarDiameter[lines] / 2;
  for (const [x, y] of StarPoints(lines)) {
    context.beginPath();
    context.arc(cell * x + 0.5, cell * y + 0.5, radius, 0, 2 * Math.PI);
    context.fill();
  }
}

// Labels sit in the margin between the outer stones' edge and the picture's edge.
function PaintLabels(context: CanvasRenderingContext2D, lines: number, board: BoardInfo): void {
  const { cell, half } = board;
  const nearBand = cell - half;
  const farStart = cell * lines + half;
  const farBand = kBoardPixels - farStart;
  context.fillStyle = kLineColour;
  context.textAlign = 'center';
  context.textBaseline = 'middle';
  for (let k = 1; k <= lines; ++k) {
    context.font = `${board.bold[k - 1] ? 'bold ' : ''}${kLabelPixelSize[lines]}px ${kFontFamily}`;
    const centre = cell * k;
    const column = board.columns[k - 1];
    const row = board.rows[k - 1];
    context.fillText(column, centre, nearBand / 2);
    context.fillText(column, centre, farStart + farBand / 2);
    context.fillText(row, nearBand / 2, centre);
    context.fillText(row, farStart + farBand / 2, centre);
  }
}

interface StoneShades {
  highlight: string;
  body: string;
  rim: string;
}

const kShades: Record<StoneState, StoneShades> = {
  X: { highlight: 'rgb(105, 105, 105)', body: 'rgb(30, 30, 30)', rim: 'rgb(0, 0, 0)' },
  O: { highlight: 'rgb(255, 255, 255)', body: 'rgb(238, 238, 238)', rim: 'rgb(188, 188, 188)' },
  '*': { highlight: 'rgb(180, 180, 180)', body: 'rgb(136, 136, 136)', rim: 'rgb(96, 96, 96)' },
};

// The flower stone's darker wavy grain.
function PaintFlowerGrain(
  context: CanvasRenderingContext2D,
  left: number,
  top: number,
  side: number,
): void {
  context.save();
  context.beginPath();
  context.arc(left + side / 2, top + side / 2, side / 2, 0, 2 * Math.PI);
  context.clip();
  context.strokeStyle = 'rgba(70, 70, 70, 0.59)';
  context.lineWidth = side / 30;
  for (let band = 1; band < 6; ++band) {
    const y = top + side * (band / 6);
    context.beginPath();
    context.moveTo(left, y);
    for (let step = 1; step <= 24; ++step) {
      context.lineTo(left + (side * step) / 24, y + side * 0.05 * Math.sin(step * 0.9 + band));
    }
    context.stroke();
  }
  context.restore();
}

function DrawBoardPicture(
  lines: number,
  board: BoardInfo,
  ratio: number,
  wood: HTMLCanvasElement,
): HTMLCanvasElement {
  const [canvas, context] = NewCanvas(kBoardPixels, ratio);
  context.imageSmoothingEnabled = true;
  context.drawImage(wood, 0, 0, kBoardPixels, kBoardPixels);
  PaintGrid(context, lines, board);
  PaintLabels(context, lines, board);
  return canvas;
}

function DrawStonePicture(cell: number, state: StoneState, ratio: number): HTMLCanvasElement {
  const [canvas, context] = NewCanvas(cell, ratio);
  const margin = cell >= 60 ? 2 : 1;
  const side = cell - 2 * margin;
  const radius = side / 2;
  const centre = margin + radius;
  const focal = centre - radius * 0.4;
  const shades = kShades[state];
  const gradient = context.createRadialGradient(focal, focal, 0, centre, centre, radius);
  gradient.addColorStop(0, shades.highlight);
  gradient.addColorStop(0.45, shades.body);
  gradient.addColorStop(1, shades.rim);
  context.fillStyle = gradient;
  context.beginPath();
  context.arc(centre, centre, radius, 0, 2 * Math.PI);
  context.fill();
  if (state === '*') {
    PaintFlowerGrain(context, margin, margin, side);
  }
  return canvas;
}

export class BoardPictures {
  private readonly pictures = new Map<string, HTMLCanvasElement>();
  private wood: HTMLCanvasElement | null = null;

  // With usualLabels the coordinates are those Go players write.
  Board(lines: number, board: BoardInfo, ratio: number, usualLabels = false): HTMLCanvasElement {
    return this.Kept(`${lines}/board/${ratio}/${usualLabels}`, () => {
      this.wood ??= Wood();
      const labels = usualLabels
        ? { ...board, columns: board.usualColumns, rows: board.usualRows, bold: [] }
        : board;
      return DrawBoardPicture(lines, labels, ratio, this.wood);
    });
  }

  Stone(board: BoardInfo, state: StoneState, ratio: number): HTMLCanvasElement {
    return this.Kept(`${board.cell}/${state}/${ratio}`, () =>
      DrawStonePicture(board.cell, state, ratio),
    );
  }

  private Kept(key: string, draw: () => HTMLCanvasElement): HTMLCanvasElement {
    let picture = this.pictures.get(key);
    if (!picture) {
      picture = draw();
      this.pictures.set(key, picture);
    }
    return picture;
  }
}
