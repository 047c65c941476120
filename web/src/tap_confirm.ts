// A move by touch in two taps, when the page's settings ask for it: the first tap marks its
// point, a second tap on the same point plays there, a tap elsewhere marks that point instead.
export class TapConfirm {
  enabled = false;
  private marked: [number, number] | null = null;

  // True when the tap plays; false when it only marked its point.
  Take(x: number, y: number): boolean {
    if (!this.enabled || (this.marked?.[0] === x && this.marked?.[1] === y)) {
      this.marked = null;
      return true;
    }
    this.marked = [x, y];
    return false;
  }

  Marked(): [number, number] | null {
    return this.marked;
  }

  // Anything else that happens to the game takes the mark away.
  Clear(): void {
    this.marked = null;
  }
}
