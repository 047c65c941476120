// The page: the core's game on the board view, inside the frame of menus, toolbar and status
// bar, with the desktop's commands, keys, files and questions.
import './page.css';

import { BoardDisplays, kDisplayWords, type DisplayWord } from './board_displays';
import { BoardView } from './board_view';
import { Core, type GameState, type Language, type ViewState } from './core';
import { AskFileName, AskSave, EditGameInfo, ShowAbout, ShowMessage } from './dialogs';
import { Engine, type EngineMove } from './engine';
import { Download, PickFile, ReadDropped } from './files';
import { Frame, type CommandState } from './frame';
import { Keep, LoadKept } from './kept_game';
import { KeyTable } from './keys';
import { KeepSettings, LoadSettings, type PageSettings } from './page_settings';
import { AskSettings } from './settings_dialog';
import { StatusOutlook } from './status_outlook';
import { PlayStoneSound } from './stone_sounds';

// Where the browser keeps the language chosen in 设置.
const kLanguageKey = 'kavo-language';
const kRecordType = 'application/octet-stream';
const kSgfType = 'application/x-go-sgf';
const kFileAccept = '.kvo,.sgf';
// The name a pasted game's text is kept under, for the paste action.
const kClipboardFile = 'clipboard.sgf';
// One notch of an ordinary mouse wheel, in pixels.
const kWheelNotch = 100;

const kLockKeys = ['CapsLock', 'NumLock', 'ScrollLock'];

class Page {
  private game: GameState;
  private view: ViewState;
  private readonly board: BoardView;
  private readonly frame: Frame;
  private readonly keys: KeyTable;
  private readonly outlook: StatusOutlook;
  private readonly menuBar = document.getElementById('menubar')!;
  private readonly toolBar = document.getElementById('toolbar')!;
  private readonly statusBar = document.getElementById('statusbar')!;
  private readonly commentPane = document.getElementById('commentpane')!;
  private readonly commentText = this.commentPane.querySelector('textarea')!;
  // The comment of the position shown, as the game holds it.
  private shownComment = '';
  private readonly notice = document.getElementById('notice')!;
  // A command, its questions and its boxes run to their end before the next one starts.
  private busy = false;
  private wheelDelta = 0;
  // Play against Kavo's player (the mode command), its settings, and its turn: from the
  // question to the worker until its move is on the board.
  private readonly engine = new Engine();
  private engineOn = false;
  private thinking = false;
  // The player's move that came while a command of the user still ran.
  private arrived: EngineMove | null = null;
  private settings: PageSettings = LoadSettings();
  private readonly displays = new BoardDisplays(this.settings.hiddenDisplays);
  // The stones' sounds played, in order, for the tests.
  private readonly sounds: string[] = [];

  constructor(private readonly core: Core) {
    document.title = core.shell.frameTitle;
    this.BuildLocks();
    this.frame = new Frame(
      core.shell,
      this.menuBar,
      this.toolBar,
      document.getElementById('prompt')!,
      (id) => void this.OnCommand(id),
    );
    this.outlook = new StatusOutlook(core.shell.panes, document.getElementById('prompt')!);
    this.keys = new KeyTable(core.shell.keys);
    this.board = new BoardView(
      document.getElementById('board') as HTMLCanvasElement,
      document.getElementById('gameinfo')!,
      this.statusBar,
      core,
      {
        LeftClick: (x, y) => void this.HumanMove(() => this.core.Run([`${x},${y}`])),
        RightClick: (x, y) => {
          if (!this.thinking) {
            void this.Act(() => this.core.Run([`rclick:${x},${y}`]));
          }
        },
        Explain: (reason) => this.frame.ShowPrompt(reason),
      },
    );
    this.board.taps.enabled = this.settings.confirmTap;
    this.commentPane.querySelector('header')!.textContent = core.shell.commentPane;
    // What the user wrote becomes the comment when the pane lets go of it.
    this.commentText.addEventListener('change', () => this.CommitComment());
    this.RestoreKept();
    this.game = core.Game();
    this.view = core.View();
    this.Refresh();
    this.TakeKeys();
    this.TakeWheel();
    this.TakeDrops();
  }

  // What the tests read: the core's own reports of what the page shows.
  Reports(): { game: GameState; view: ViewState; sounds: string[] } {
    return { game: this.core.Game(), view: this.core.View(), sounds: [...this.sounds] };
  }

  private RestoreKept(): void {
    const kept = LoadKept();
    if (!kept || !this.core.RestoreKeptGame(kept.bytes, kept.modified, kept.gameInfo)) {
      return;
    }
    for (const id of kept.modes) {
      this.core.Command(id);
    }
    this.toolBar.hidden = !kept.toolbar;
    this.statusBar.hidden = !kept.statusBar;
    this.commentPane.hidden = !kept.commentPane;
  }

  private KeepGame(): void {
    const kept = Keep({
      bytes: this.core.KeptGame(),
      modified: this.game.modified,
      gameInfo: this.game.gameInfo,
      modes: this.view.keptModes,
      toolbar: !this.toolBar.hidden,
      statusBar: !this.statusBar.hidden,
      commentPane: !this.commentPane.hidden,
    });
    // Said where it stays in sight without stopping the game, until a game fits again.
    this.notice.textContent = kept ? '' : this.core.shell.page.notKept;
    this.notice.hidden = kept;
  }

  // The comment the user wrote in the pane, when it is not the one shown, becomes the comment
  // on the position shown: before any command or click, and when the pane loses the focus.
  private CommitComment(): void {
    if (this.commentText.value !== this.shownComment) {
      this.shownComment = this.commentText.value;
      this.game = this.core.Run([`comment:${this.commentText.value}`]);
      this.Refresh();
    }
  }

  private async OnGameInfo(): Promise<GameState | void> {
    const form = this.core.shell.gameInfo;
    const edited = await EditGameInfo(
      this.core.shell.buttons,
      form.caption,
      form.fields,
      this.game.gameInfo,
    );
    return edited ? this.core.EditGameInfo(edited) : undefined;
  }

  private Refresh(): void {
    this.view = this.core.View();
    this.board.Show(this.game, this.view, this.displays);
    this.outlook.Show(this.game, this.view, this.displays);
    this.shownComment = this.game.comments[String(this.game.moveCount)] ?? '';
    this.commentText.value = this.shownComment;
    this.frame.Update(this.CommandStates());
    this.KeepGame();
  }

  private CommandStates(): Map<number, CommandState> {
    const states = new Map<number, CommandState>();
    for (const [id, enabled] of Object.entries(this.view.enabled)) {
      states.set(Number(id), { enabled, checked: this.view.checked[id] });
    }
    // While the player thinks, nothing that changes the game runs, as in the window.
    for (const command of this.core.shell.commands) {
      if (this.thinking && command.changesGame) {
        states.set(command.id, { enabled: false });
      }
    }
    states.set(this.core.CommandByWord('mode').id, { enabled: true, checked: this.engineOn });
    for (const [word, reason] of Object.entries(this.core.shell.page.unavailable)) {
      states.set(this.core.CommandByWord(word).id, { enabled: false, reason });
    }
    const convert = this.core.CommandByWord('convert').id;
    states.set(convert, {
      ...states.get(convert)!,
      lit: this.displays.Shows('shownext') && this.game.next.convertible,
    });
    for (const word of kDisplayWords) {
      states.set(this.core.CommandByWord(word).id, {
        enabled: true,
        checked: this.displays.Shows(word),
      });
    }
    states.set(this.core.CommandByWord('toolbar').id, {
      enabled: true,
      checked: !this.toolBar.hidden,
    });
    states.set(this.core.CommandByWord('statusbar').id, {
      enabled: true,
      checked: !this.statusBar.hidden,
    });
    states.set(this.core.CommandByWord('commentpane').id, {
      enabled: true,
      checked: !this.commentPane.hidden,
    });
    return states;
  }

  // Runs a change of the game, shows it, then its messages one box after another.
  private async Show(game: GameState): Promise<void> {
    this.game = game;
    const sound = this.core.StoneSound();
    if (sound) {
      this.sounds.push(sound);
      PlayStoneSound(sound);
    }
    this.Refresh();
    for (const message of game.messages) {
      await ShowMessage(this.core.shell.buttons, this.core.shell.appTitle, message);
    }
  }

  // Runs one command, its questions and boxes; a game it gives back is shown. Input that comes
  // meanwhile is dropped, as a modal box drops it on the desktop.
  private async Act(action: () => GameState | void | Promise<GameState | void>): Promise<void> {
    if (this.busy) {
      return;
    }
    this.busy = true;
    try {
      this.CommitComment();
      const game = await action();
      if (game) {
        await this.Show(game);
      }
    } finally {
      this.busy = false;
    }
    this.PlayArrived();
  }

  private OnCommand(id: number): Promise<void> {
    return this.Act(() => this.RunCommand(id));
  }

  // A game command runs in the core, after the save question where it would put a modified game
  // aside; the page runs the others by their words.
  private async RunCommand(id: number): Promise<GameState | void> {
    const command = this.core.CommandOf(id)!;
    if (
      command.word in this.core.shell.page.unavailable ||
      (this.thinking && command.changesGame)
    ) {
      return undefined;
    }
    switch (command.word) {
      case 'mode':
        return this.ToggleEngine();
      case 'undo':
        if (this.engineOn) {
          return this.UndoPair();
        }
        break;
      case 'pass':
      case 'pass8':
        return this.HumanMove(() => this.core.Command(id), true);
      default:
        break;
    }
    if (command.side === 'game') {
      return this.RunAsking((mayPutAside) => this.core.Command(id, mayPutAside));
    }
    if ((kDisplayWords as readonly string[]).includes(command.word)) {
      this.displays.Toggle(command.word as DisplayWord);
      this.KeepSettings({ ...this.settings, hiddenDisplays: this.displays.Hidden() });
      this.Refresh();
      return undefined;
    }
    switch (command.word) {
      case 'open':
        return this.OnFileOpen();
      case 'save':
        await this.OnFileSave();
        return undefined;
      case 'saveas':
        await this.OnFileSaveAs();
        return undefined;
      case 'import':
        return this.OnImportSgf();
      case 'export':
        return this.OnExportSgf();
      case 'copy':
        await navigator.clipboard.writeText(this.core.CopyText()).catch(() => undefined);
        return undefined;
      case 'paste':
        return this.OnEditPaste();
      case 'print':
      case 'preview':
      case 'pagesetup':
        window.print();
        return undefined;
      case 'toolbar':
        this.toolBar.hidden = !this.toolBar.hidden;
        this.Refresh();
        return undefined;
      case 'statusbar':
        this.statusBar.hidden = !this.statusBar.hidden;
        this.Refresh();
        return undefined;
      case 'engine':
        await this.OnSettings();
        return undefined;
      case 'commentpane':
        this.commentPane.hidden = !this.commentPane.hidden;
        this.Refresh();
        return undefined;
      case 'gameinfo':
        return this.OnGameInfo();
      case 'help':
        window.open(`help/${this.core.shell.helpPage}`, '_blank', 'noopener');
        return undefined;
      case 'language':
        // The other language, kept; the page starts again in it with the game it keeps.
        localStorage.setItem(kLanguageKey, this.core.shell.language === 'en' ? 'zh' : 'en');
        location.reload();
        return undefined;
      case 'guide':
        window.open(`help/${this.core.shell.guidePage}`, '_blank', 'noopener');
        return undefined;
      case 'about': {
        const about = this.core.shell.about;
        return ShowAbout(this.core.shell.buttons, about.caption, about.text);
      }
      default:
        return undefined;
    }
  }

  // A stone or a pass of the human; in engine mode the player answers it. inAct: already
  // inside a command.
  private async HumanMove(move: () => GameState, inAct = false): Promise<void> {
    if (this.thinking) {
      return;
    }
    const before = this.game.moveCount;
    if (inAct) {
      await this.Show(move());
    } else {
      await this.Act(move);
    }
    if (!this.engineOn || this.game.moveCount <= before) {
      return;
    }
    if (!this.GameOver()) {
      void this.EngineTurn();
    } else if (inAct) {
      await this.Show(this.CountGame());
    } else {
      await this.Act(() => this.CountGame());
    }
  }

  // Two passes in a row end the game.
  private GameOver(): boolean {
    const lines = this.game.size;
    const isPass = (i: number) => {
      const entry = this.game.record[i];
      return entry !== undefined && entry[0] === lines + 2 && entry[1] === lines + 1;
    };
    return isPass(this.game.moveCount - 1) && isPass(this.game.moveCount - 2);
  }

  private EngineToMove(): boolean {
    const blackMoves = (this.game.moveCount + 1) % 2 !== 0;
    return this.engineOn && blackMoves !== this.settings.humanBlack && !this.GameOver();
  }

  private SetThinking(thinking: boolean): void {
    this.thinking = thinking;
    this.frame.SetRestingText(thinking ? this.core.shell.engineThinking : '');
    this.Refresh();
  }

  // The player's turn: the game goes to the worker, and the page goes on meanwhile.
  private async EngineTurn(): Promise<void> {
    if (this.thinking || !this.EngineToMove()) {
      return;
    }
    this.SetThinking(true);
    const move = await this.engine.Think(this.core.KeptGame(), this.game.flowerConvertible, {
      level: this.settings.level,
    });
    if (move === null) {
      return;
    }
    this.arrived = move;
    this.PlayArrived();
  }

  // The player's move goes on the board through the same actions as a click, once no command
  // of the user runs.
  private PlayArrived(): void {
    const move = this.arrived;
    if (move === null || this.busy) {
      return;
    }
    this.arrived = null;
    this.thinking = false;
    this.frame.SetRestingText('');
    void this.Act(async () => {
      if (move.error !== undefined) {
        this.Refresh();
        await ShowMessage(this.core.shell.buttons, this.core.shell.appTitle, move.error);
        return;
      }
      const before = this.game.moveCount;
      const words =
        move.pass || !move.point
          ? ['pass']
          : [...(move.convert ? ['convert'] : []), `${move.point[0]},${move.point[1]}`];
      const game = this.core.Run(words);
      if (game.moveCount === before) {
        // Refused by the game's own rules, which is not to happen: the user is told why.
        return game;
      }
      // The conversion's notice is the human's, not the player's.
      await this.Show({ ...game, messages: [] });
      if (this.GameOver()) {
        await this.Show(this.CountGame());
      }
    });
  }

  private ToggleEngine(): void {
    this.engineOn = !this.engineOn;
    if (!this.engineOn) {
      this.engine.GiveUp();
      this.arrived = null;
      this.SetThinking(false);
      return;
    }
    this.Refresh();
    // With white the human lets the player begin.
    queueMicrotask(() => void this.EngineTurn());
  }

  // Undo takes back the player's move and the human's last move with it: back to the last
  // position where the human was to move, before the human's stone.
  private UndoPair(): GameState {
    const undo = this.core.CommandByWord('undo').id;
    let game = this.game;
    let target = game.moveCount - 1;
    if ((target % 2 === 0) !== this.settings.humanBlack) {
      target -= 1;
    }
    target = Math.max(target, 0);
    while (game.moveCount > target && this.core.View().enabled[undo]) {
      game = this.core.Command(undo);
    }
    return game;
  }

  // The game's end: Kavo's count, kept and shown as the count command shows it.
  private CountGame(): GameState {
    return this.core.Command(this.core.CommandByWord('count').id);
  }

  private async OnSettings(): Promise<void> {
    const settings = await AskSettings(
      this.core.shell.buttons,
      this.core.shell.page,
      this.core.CommandByWord('engine').tooltip,
      this.settings,
    );
    if (!settings) {
      return;
    }
    this.KeepSettings(settings);
    if (this.thinking) {
      this.engine.GiveUp();
      this.SetThinking(false);
    }
    queueMicrotask(() => void this.EngineTurn());
  }

  private KeepSettings(settings: PageSettings): void {
    this.settings = settings;
    this.board.taps.enabled = settings.confirmTap;
    KeepSettings(settings);
  }

  // Asks whether to save a modified game and saves it on Yes; false when the user cancels or
  // the save fails.
  private async SaveModified(): Promise<boolean> {
    if (!this.game.modified) {
      return true;
    }
    switch (
      await AskSave(this.core.shell.buttons, this.core.shell.appTitle, this.view.saveQuestion)
    ) {
      case 'yes':
        return this.OnFileSave();
      case 'no':
        return true;
      default:
        return false;
    }
  }

  private async OnFileOpen(): Promise<void> {
    if (!(await this.SaveModified())) {
      return;
    }
    const file = await PickFile(kFileAccept);
    if (file) {
      await this.Open(file.name, file.bytes);
    }
  }

  private async Open(name: string, bytes: Uint8Array): Promise<void> {
    await this.Show(this.core.Run([`open:${this.core.PutFile(name, bytes)}`]));
  }

  // The name to download a file under, asked in a box captioned as the command's tooltip.
  private AskFileName(word: string, proposed: string): Promise<string | null> {
    return AskFileName(this.core.shell.buttons, this.core.CommandByWord(word).tooltip, proposed);
  }

  // Save: under the game's own name when it has one, else Save As. The file comes as a download.
  private async OnFileSave(): Promise<boolean> {
    const name = this.view.saveTo || (await this.AskFileName('saveas', this.view.saveName));
    return name !== null && this.SaveTo(name);
  }

  private async OnFileSaveAs(): Promise<boolean> {
    const name = await this.AskFileName('saveas', this.view.saveName);
    return name !== null && this.SaveTo(name);
  }

  private async SaveTo(name: string): Promise<boolean> {
    const fileName = this.core.WithDefaultExtension(name, this.core.shell.recordExtension);
    return this.WriteAndDownload('save', fileName, kRecordType);
  }

  private async OnExportSgf(): Promise<void> {
    const name = await this.AskFileName('export', this.view.exportName);
    if (name !== null) {
      await this.WriteAndDownload(
        'export',
        this.core.WithDefaultExtension(name, this.core.shell.sgfExtension),
        kSgfType,
      );
    }
  }

  // The core writes the file in its folder as kavo-tool writes it; the page hands it over.
  private async WriteAndDownload(
    verb: 'save' | 'export',
    name: string,
    type: string,
  ): Promise<boolean> {
    const path = this.core.FilePath(name);
    const game = this.core.Run([`${verb}:${path}`]);
    const bytes = game.messages.length === 0 ? this.core.FileBytes(path) : null;
    await this.Show(game);
    if (bytes) {
      Download(bytes, name, type);
    }
    return bytes !== null;
  }

  private async OnImportSgf(): Promise<void> {
    const file = await PickFile(this.core.shell.sgfExtension);
    if (file) {
      const word = `import:${this.core.PutFile(file.name, file.bytes)}`;
      await this.RunAsking((mayPutAside) => this.core.Run([word], mayPutAside));
    }
  }

  private async OnEditPaste(): Promise<void> {
    const text = await navigator.clipboard.readText().catch(() => null);
    if (text !== null) {
      const word = `paste:${this.core.PutFile(kClipboardFile, new TextEncoder().encode(text))}`;
      await this.RunAsking((mayPutAside) => this.core.Run([word], mayPutAside));
    }
  }

  // New, a board size, or an import of a game of another board puts a modified game aside only
  // after the save question: the core stops before it, and runs again once it is answered.
  private async RunAsking(run: (mayPutAside: boolean) => GameState): Promise<void> {
    const game = run(false);
    if (!this.core.View().putAsideRefused) {
      await this.Show(game);
      return;
    }
    if (await this.SaveModified()) {
      await this.Show(run(true));
    }
  }

  private TakeKeys(): void {
    document.addEventListener('keydown', (event) => {
      this.UpdateLocks(event);
      if (this.busy || document.querySelector('dialog[open]')) {
        return;
      }
      // Text typed into the comment pane is the pane's; only the keys of commands leave it.
      const typed = !event.ctrlKey && !event.altKey && !event.metaKey;
      if (event.target === this.commentText && typed) {
        return;
      }
      if (this.frame.TakeKey(event)) {
        event.preventDefault();
        return;
      }
      const id = this.keys.CommandOf(event);
      if (id !== undefined) {
        event.preventDefault();
        if (this.CommandStates().get(id)?.enabled !== false) {
          void this.OnCommand(id);
        }
      }
    });
    document.addEventListener('keyup', (event) => this.UpdateLocks(event));
  }

  // The status bar's lock indicators, lit while their lock is on.
  private BuildLocks(): void {
    kLockKeys.forEach((key, i) => {
      const indicator = document.createElement('span');
      indicator.className = 'lock';
      indicator.dataset.key = key;
      indicator.textContent = this.core.shell.locks[i];
      this.statusBar.append(indicator);
    });
  }

  private UpdateLocks(event: KeyboardEvent): void {
    for (const indicator of this.statusBar.querySelectorAll<HTMLElement>('.lock')) {
      indicator.classList.toggle('on', event.getModifierState(indicator.dataset.key!));
    }
  }

  // The wheel steps through the record: away from the user back, towards the user forward.
  private TakeWheel(): void {
    this.board.canvas.addEventListener(
      'wheel',
      (event) => {
        event.preventDefault();
        const scale = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? kWheelNotch / 3 : 1;
        this.wheelDelta += event.deltaY * scale;
        const steps = Math.trunc(this.wheelDelta / kWheelNotch);
        this.wheelDelta -= steps * kWheelNotch;
        if (steps !== 0 && !this.thinking) {
          void this.Act(() => {
            let game = this.game;
            for (let i = 0; i < Math.abs(steps); ++i) {
              game = this.core.Run([steps < 0 ? 'back' : 'forward']);
            }
            return game;
          });
        }
      },
      { passive: false },
    );
  }

  // A record or an SGF file dropped on the page opens after the save question.
  private TakeDrops(): void {
    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      const file = [...(event.dataTransfer?.files ?? [])].find((f) => /\.(kvo|sgf)$/i.test(f.name));
      if (file) {
        void this.Act(async () => {
          if (await this.SaveModified()) {
            const { name, bytes } = await ReadDropped(file);
            await this.Open(name, bytes);
          }
        });
      }
    });
  }
}

declare global {
  interface Window {
    kavoPage?: Page;
  }
}

// The language chosen before in this browser, else English for a browser in English, else
// Chinese.
function StartingLanguage(): Language {
  const chosen = localStorage.getItem(kLanguageKey);
  if (chosen === 'zh' || chosen === 'en') {
    return chosen;
  }
  return navigator.language.toLowerCase().startsWith('en') ? 'en' : 'zh';
}

async function Start(): Promise<void> {
  const language = StartingLanguage();
  document.documentElement.lang = language === 'en' ? 'en' : 'zh-CN';
  const core = await Core.Load(language);
  window.kavoPage = new Page(core);
  document.body.classList.add('ready');
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => undefined);
  }
}

void Start();
