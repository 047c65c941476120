// The toolbar's images, drawn as the desktop draws them: 16 x 15 pictures of the commands, by
// the image names of the core's command table.

const kInk = 'rgb(30,30,30)';
const kArrow = 'rgb(20,90,170)';
const kRemove = 'rgb(210,30,30)';

function Stone(cx: number, cy: number, r: number, fill: string): string {
  return `<circle cx="${cx}" cy="${cy}" r="${r}" fill="${fill}" stroke="${kInk}" stroke-width="0.8"/>`;
}

// A triangle pointing left (direction -1) or right (+1) with its tip at x.
function Triangle(x: number, direction: number): string {
  const back = x - direction * 6;
  return `<path d="M${x} 7.5L${back} 2.5L${back} 12.5Z" fill="${kArrow}"/>`;
}

function Bar(x: number): string {
  return `<rect x="${x}" y="2.5" width="1.5" height="10" fill="${kArrow}"/>`;
}

function Label(text: string, colour: string): string {
  const size = text.length > 1 ? 8 : 10;
  return `<text x="8" y="7.5" font-size="${size}" font-weight="bold" fill="${colour}" text-anchor="middle" dominant-baseline="central" font-family="sans-serif">${text}</text>`;
}

function NumberedStone(text: string): string {
  return Stone(8, 7.5, 6.5, 'white') + Label(text, kArrow);
}

function Cross(cx: number, cy: number): string {
  return `<path d="M${cx - 3} ${cy - 3}L${cx + 3} ${cy + 3}M${cx - 3} ${cy + 3}L${cx + 3} ${cy - 3}" stroke="${kRemove}" stroke-width="1.6"/>`;
}

// A hooked arrow whose head points left (undo) or, mirrored, right (redo).
function TurnArrow(mirrored: boolean): string {
  const shape =
    `<path d="M4 6L10 6C15 6 15 13 10 13L6 13" fill="none" stroke="${kArrow}" stroke-width="1.8"/>` +
    `<path d="M1 6L6 2L6 10Z" fill="${kArrow}"/>`;
  return mirrored ? `<g transform="translate(16 0) scale(-1 1)">${shape}</g>` : shape;
}

const kDrawings: Record<string, string> = {
  new:
    `<path d="M3.5 1.5L9.5 1.5L12.5 4.5L12.5 13.5L3.5 13.5Z" fill="white" stroke="${kInk}"/>` +
    `<path d="M9.5 1.5L9.5 4.5L12.5 4.5" fill="none" stroke="${kInk}"/>`,
  open:
    '<rect x="1.5" y="4.5" width="12" height="8" fill="rgb(240,200,70)" stroke="rgb(120,90,10)"/>' +
    '<rect x="1.5" y="2.5" width="5" height="2" fill="rgb(240,200,70)" stroke="rgb(120,90,10)"/>',
  save:
    `<rect x="1.5" y="1.5" width="12" height="12" fill="rgb(60,90,160)" stroke="${kInk}"/>` +
    `<rect x="4.5" y="1.5" width="6" height="4" fill="white" stroke="${kInk}"/>` +
    '<rect x="4" y="9" width="7" height="4" fill="rgb(220,220,220)"/>',
  undo: TurnArrow(false),
  redo: TurnArrow(true),
  start: Bar(2) + Triangle(4, -1) + Triangle(10, -1),
  back10: Triangle(3, -1) + Triangle(9, -1),
  back: Triangle(5, -1),
  forward: Triangle(11, 1),
  forward10: Triangle(7, 1) + Triangle(13, 1),
  end: Triangle(6, 1) + Triangle(12, 1) + Bar(12.5),
  'numbers-none': Stone(8, 7.5, 6.5, 'white'),
  'numbers-last': NumberedStone('1'),
  'numbers-last10': NumberedStone('10'),
  'numbers-all': NumberedStone('N'),
  pass: Label('P', kInk),
  pass8: Label('P8', kInk),
  'chain-mode': Stone(5, 7.5, 4, kInk) + Stone(11, 7.5, 4, kInk) + Cross(8, 7.5),
  conversion:
    Stone(4.5, 7.5, 3.5, 'rgb(140,140,140)') + Triangle(11, 1) + Stone(12.5, 7.5, 3, kInk),
  'stone-mode': Stone(8, 7.5, 5.5, kInk) + Cross(8, 7.5),
  'play-mode':
    `<rect x="1.5" y="1.5" width="13" height="9" fill="rgb(150,200,240)" stroke="${kInk}"/>` +
    `<rect x="6" y="11" width="4" height="2" fill="${kInk}"/><rect x="4" y="13" width="8" height="1.5" fill="${kInk}"/>`,
  'capture-mode':
    Stone(5, 7.5, 4, 'white') +
    Stone(11, 7.5, 4, kInk) +
    `<path d="M1 14L15 1" stroke="${kRemove}" stroke-width="1.4"/>`,
};

// The picture of a toolbar image name as an SVG element's markup; empty for a name without one.
export function ToolbarIcon(name: string): string {
  const drawing = kDrawings[name];
  return drawing
    ? `<svg viewBox="0 0 16 15" width="16" height="15" aria-hidden="true">${drawing}</svg>`
    : '';
}
