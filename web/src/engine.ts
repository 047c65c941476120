// The page's side of Kavo's player: the game goes to the worker, the move comes back. One
// question is out at a time.
export interface EngineSettings {
  level?: number;
  playouts?: number;
  seed?: number;
  komi?: number;
}

export interface EngineMove {
  pass: boolean;
  point?: [number, number];
  convert?: boolean;
  playouts?: number;
  error?: string;
}

export interface EngineRequest {
  serial: number;
  coreUrl: string;
  settings: EngineSettings;
  keptGame: Uint8Array;
  // The game's chance of a conversion, which the kept game does not carry.
  flowerConvertible: number;
}

export class Engine {
  private worker: Worker | null = null;
  private serial = 0;
  private pending: ((move: EngineMove | null) => void) | null = null;

  // The player's move for the kept game; null when the question was given up meanwhile.
  Think(
    keptGame: Uint8Array,
    flowerConvertible: number,
    settings: EngineSettings,
  ): Promise<EngineMove | null> {
    this.GiveUp();
    this.worker ??= this.StartWorker();
    const serial = ++this.serial;
    const coreUrl = new URL('kavo_core.js', document.baseURI).href;
    return new Promise((resolve) => {
      this.pending = resolve;
      const request: EngineRequest = { serial, coreUrl, settings, keptGame, flowerConvertible };
      this.worker!.postMessage(request);
    });
  }

  // The question out now, if any, is given up: its worker is stopped, so that the next
  // question never waits behind it.
  GiveUp(): void {
    if (this.pending) {
      this.worker?.terminate();
      this.worker = null;
      this.pending(null);
      this.pending = null;
    }
  }

  private StartWorker(): Worker {
    const worker = new Worker(new URL('./engine_worker.ts', import.meta.url));
    worker.onmessage = (event: MessageEvent<{ serial: number; move: EngineMove }>) => {
      if (event.data.serial === this.serial && this.pending) {
        const resolve = this.pending;
        this.pending = null;
        resolve(event.data.move);
      }
    };
    worker.onerror = () => this.GiveUp();
    return worker;
  }
}
