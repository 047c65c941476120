// The WebAssembly core as the page sees it: the game of kavo-tool's actions, its JSON, and the
// shell's tables. kavo_core.js, a plain script beside the page, defines createKavoModule.

// `kavo-tool play --json`'s report.
export interface GameState {
  size: number;
  moveCount: number;
  record: [number, number][];
  board: string[];
  colour: string;
  colLabel: string;
  rowLabel: string;
  status: string;
  captureText: string;
  captureMode: number;
  modified: boolean;
  flowerConvertible: number;
  flowerConvert: number;
  // The game information by its SGF properties (PB, PW, BR, WR, KM, RE, DT, EV, RO, PC, GN, GC);
  // each empty when not given.
  gameInfo: Record<string, string>;
  // Each comment under its move number ("0" before the first move).
  comments: Record<string, string>;
  messages: string[];
  // The coming move: its number, the colour of its stone, whether that flower stone may be
  // converted.
  next: { move: number; colour: 'black' | 'white' | 'flower'; convertible: boolean };
  // Every empty point a left click would refuse now, with the refusal's text.
  forbidden: { x: number; y: number; reason: string }[];
  // The stones the capture passes took off up to the position shown.
  taken: { black: number; white: number };
  // What the last arrangement made passes, while nothing has changed since.
  arranged?: { passes: number; byRule: Record<string, number>; moves: number[] };
}

export interface MoveNumber {
  point: [number, number];
  number: number;
  corner: [number, number];
  // The move has a comment.
  commented: boolean;
}

// What the page shows besides the game.
export interface ViewState {
  title: string;
  path: string;
  saveQuestion: string;
  // The name Save writes under without asking; empty when Save asks as Save As.
  saveTo: string;
  saveName: string;
  exportName: string;
  numbers: 'none' | 'last' | 'lastTen' | 'all';
  rightClick: 'none' | 'chain' | 'stone';
  playMode: number;
  marker: { point: [number, number]; rect: [number, number, number, number] } | null;
  moveNumbers: MoveNumber[];
  enabled: Record<string, boolean>;
  // The check marks of the commands that show a mode, by id.
  checked: Record<string, boolean>;
  // The view's modes in force, as the ids of the commands that choose them again.
  keptModes: number[];
  putAsideRefused: boolean;
  // The coming move's place in the block of ten and the word for its colour.
  outlook: { place: number; colourWord: string };
  // The stones a 9th or 10th move put down as black or white.
  converted: [number, number][];
  // The desktop's line under the board: the file's name, "*" while modified, and what an
  // imported SGF file says of the game; empty when there is nothing to say.
  infoLine: string;
  // The count kept until the board changes: its text for the line under the board, and row by
  // row from the top whom each point counts for ('X' black, 'O' white, '.' nobody).
  count: { text: string; territory: string[] } | null;
  // The status line under the board, with the last point named as the coordinates option says.
  status: string;
  // The options of 查看: numbers centred on their stones, the usual coordinates.
  centredNumbers: boolean;
  usualCoordinates: boolean;
}

// A record of the core's command table. A "game" command runs in the core; the page runs a
// "files" or "frame" command itself, by its word.
export interface CommandInfo {
  id: number;
  word: string;
  side: 'game' | 'files' | 'frame';
  menuText: string;
  prompt: string;
  tooltip: string;
  // The name of its toolbar image; empty for a command without a button.
  icon: string;
  // It changes the game, so it waits while Kavo's player thinks.
  changesGame: boolean;
  // One of a group of which exactly one is in force: its menu item is a radio item.
  choice: boolean;
}

export interface BoardInfo {
  cell: number;
  half: number;
  columns: string[];
  rows: string[];
  bold: boolean[];
  // The labels as Go players write coordinates: A to T without I, rows 1 up from the bottom.
  usualColumns: string[];
  usualRows: string[];
}

export interface ButtonTexts {
  ok: string;
  yes: string;
  no: string;
  cancel: string;
  save: string;
  fileName: string;
}

// What never changes: texts, the command table, menus, toolbar, keys, board geometry.
export type Language = 'zh' | 'en';

// The page's own texts.
export interface PageTexts {
  unavailable: Record<string, string>;
  notKept: string;
  humanBlack: string;
  humanWhite: string;
  level: string;
  kept: string;
  confirmTap: string;
}

export interface Shell {
  language: Language;
  // The help page and the rules guide's page beside it, in the language in force.
  helpPage: string;
  guidePage: string;
  page: PageTexts;
  frameTitle: string;
  appTitle: string;
  ready: string;
  // The status bar's text while Kavo's player thinks.
  engineThinking: string;
  // The status bar's indicators of Caps Lock, Num Lock and Scroll Lock.
  locks: [string, string, string];
  about: { caption: string; text: string };
  // The 棋局信息 dialog: its caption and each field's SGF property and label, in order.
  gameInfo: { caption: string; fields: { key: string; label: string }[] };
  // The comment pane's caption.
  commentPane: string;
  // The boxes' standard buttons and the file box's name field, "&" before a button's letter.
  buttons: ButtonTexts;
  recordExtension: string;
  sgfExtension: string;
  untitled: string;
  commands: CommandInfo[];
  menus: { title: string; items: number[] }[];
  toolbar: number[];
  keys: { keys: string; id: number }[];
  boards: Record<string, BoardInfo>;
  boardPixels: number;
  statusLine: { y: number; statusX: number; captureX: number };
  // The texts of the panes beside the status line, "%1", "%2", ... where their values go.
  panes: {
    next: string;
    taken: string;
    arranged: string;
    arrangedRule: string;
    arrangedRuleSeparator: string;
    arrangedMoves: string;
  };
  // The refusals that only a flower move meets, which the board marks apart.
  flowerRefusals: string[];
}

interface KavoGameHandle {
  run(words: string[], mayPutAside: boolean): string;
  command(id: number, mayPutAside: boolean): string;
  editGameInfo(gameInfo: string): string;
  gameJson(): string;
  viewJson(): string;
  putFile(name: string, bytes: Uint8Array): string;
  fileBytes(path: string): Uint8Array | null;
  keptGame(): Uint8Array;
  restoreKeptGame(bytes: Uint8Array, modified: boolean, gameInfo: string): boolean;
  copyText(): string;
  stoneSound(): string;
}

interface KavoModule {
  KavoGame: { new (lines: number): KavoGameHandle; filePath(name: string): string };
  shellJson(): string;
  setLanguage(name: string): boolean;
  pointFromPixel(px: number, py: number, lines: number): [number, number];
  withDefaultExtension(path: string, extension: string): string;
}

declare global {
  function createKavoModule(options?: object): Promise<KavoModule>;
}

// Emscripten's script is not a module: it is added to the page as a classic script, which
// leaves it out of the bundle and keeps its global createKavoModule.
function LoadScript(src: string): Promise<void> {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = () => resolve();
    script.onerror = () => reject(new Error(`${src} could not be loaded`));
    document.head.append(script);
  });
}

// The one game of the page.
export class Core {
  readonly shell: Shell;
  private readonly game: KavoGameHandle;

  private constructor(
    private readonly module: KavoModule,
    language: Language,
  ) {
    module.setLanguage(language);
    this.shell = JSON.parse(module.shellJson()) as Shell;
    this.game = new module.KavoGame(9);
  }

  // Every text of the shell in the language.
  static async Load(language: Language): Promise<Core> {
    await LoadScript('kavo_core.js');
    return new Core(await createKavoModule(), language);
  }

  // Action words of kavo-tool play; the game after them, with their messages.
  Run(words: string[], mayPutAside = true): GameState {
    const report = JSON.parse(this.game.run(words, mayPutAside)) as GameState | { error: string };
    if ('error' in report) {
      throw new Error(report.error);
    }
    return report;
  }

  // A game command by its id; mayPutAside as for Run.
  Command(id: number, mayPutAside = true): GameState {
    return JSON.parse(this.game.command(id, mayPutAside)) as GameState;
  }

  // The game information as the 棋局信息 box edited it, as one change.
  EditGameInfo(gameInfo: Record<string, string>): GameState {
    return JSON.parse(this.game.editGameInfo(JSON.stringify(gameInfo))) as GameState;
  }

  Game(): GameState {
    return JSON.parse(this.game.gameJson()) as GameState;
  }

  View(): ViewState {
    return JSON.parse(this.game.viewJson()) as ViewState;
  }

  // The file's path in the module's folder.
  PutFile(name: string, bytes: Uint8Array): string {
    const path = this.game.putFile(name, bytes);
    if (path === '') {
      throw new Error(`cannot keep ${name}`);
    }
    return path;
  }

  // The path a file of that name has in the module's folder.
  FilePath(name: string): string {
    return this.module.KavoGame.filePath(name);
  }

  FileBytes(path: string): Uint8Array | null {
    return this.game.fileBytes(path);
  }

  KeptGame(): Uint8Array {
    return this.game.keptGame();
  }

  RestoreKeptGame(bytes: Uint8Array, modified: boolean, gameInfo: Record<string, string>): boolean {
    return this.game.restoreKeptGame(bytes, modified, JSON.stringify(gameInfo));
  }

  // The sound of the stone that the last run or command placed: 'stone', 'capture' or ''.
  StoneSound(): string {
    return this.game.stoneSound();
  }

  CopyText(): string {
    return this.game.copyText();
  }

  PointFromPixel(px: number, py: number, lines: number): [number, number] {
    return this.module.pointFromPixel(px, py, lines);
  }

  WithDefaultExtension(name: string, extension: string): string {
    return this.module.withDefaultExtension(name, extension);
  }

  Board(lines: number): BoardInfo {
    return this.shell.boards[String(lines)];
  }

  CommandOf(id: number): CommandInfo | undefined {
    return this.shell.commands.find((command) => command.id === id);
  }

  CommandByWord(word: string): CommandInfo {
    return this.shell.commands.find((command) => command.word === word)!;
  }
}
