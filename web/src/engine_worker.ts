// Kavo's player in a worker of its own, so that the page never waits for it: the worker loads
// its own copy of the module and answers each game it is sent with the player's move. The
// player is kept while the settings stay, so that its search tree serves the next move too.
import type { EngineMove, EngineRequest } from './engine';

interface PlayerHandle {
  move(keptGame: Uint8Array, flowerConvertible: number): string;
  delete(): void;
}

interface PlayerModule {
  KavoPlayer: new (settings: string) => PlayerHandle;
}

declare function importScripts(...urls: string[]): void;
declare function createKavoModule(options?: object): Promise<PlayerModule>;

const scope = self as unknown as {
  onmessage: ((event: MessageEvent<EngineRequest>) => void) | null;
  postMessage(message: unknown): void;
};

let module: Promise<PlayerModule> | null = null;
let player: { settings: string; handle: PlayerHandle } | null = null;

// Emscripten's script is a classic script beside the page; the wasm is found beside it.
function LoadModule(coreUrl: string): Promise<PlayerModule> {
  importScripts(coreUrl);
  return createKavoModule({ locateFile: (name: string) => new URL(name, coreUrl).href });
}

// A move, or the error that kept the player from one.
async function Answer(request: EngineRequest): Promise<EngineMove> {
  module ??= LoadModule(request.coreUrl);
  const loaded = await module;
  const settings = JSON.stringify(request.settings);
  if (player?.settings !== settings) {
    player?.handle.delete();
    player = { settings, handle: new loaded.KavoPlayer(settings) };
  }
  return JSON.parse(player.handle.move(request.keptGame, request.flowerConvertible)) as EngineMove;
}

scope.onmessage = async (event) => {
  const move = await Answer(event.data).catch((error: unknown): EngineMove => ({
    pass: false,
    error: String(error),
  }));
  scope.postMessage({ serial: event.data.serial, move });
};
