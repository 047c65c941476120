// What the built page hands its tests in the browser (main.ts sets it).
import type { GameState, ViewState } from '../src/core.js';

declare global {
  interface Window {
    kavoPage: { Reports(): { game: GameState; view: ViewState; sounds: string[] } };
  }
}
