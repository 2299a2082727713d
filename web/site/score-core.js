// The scoring engine through its binding: an event list in; the match's JSON, the scorer's state
// and the score-book page of the current innings out. The pages are drawn as the viewer draws them.
import { Core } from './binding.js';

export class ScoringCore extends Core {
  // Replays the list and opens its match at the current innings' page of `view`: the state, or the
  // reason the list cannot be scored.
  score(lines, view) {
    return this.scored(this.withText(lines, (pointer) => this.module._StumplineScore(pointer, view)));
  }

  // The same for the list last scored with one event line more, kept in it or only replayed (a
  // correction shown before it is taken); no line replays the list as it is. A ball's replay then
  // reads one line, not the whole list again.
  scoreMore(line, view, keep) {
    return this.scored(this.withText(line, (pointer) => this.module._StumplineScoreMore(pointer, view, keep ? 1 : 0)));
  }

  scored(pages) {
    if (pages < 0) return { problem: this.text(this.module._StumplineScoringProblem()) };
    return { pages, state: JSON.parse(this.text(this.module._StumplineScoredState())) };
  }

  scoredJson() {
    return this.text(this.module._StumplineScoredJson());
  }

  // The event list of a Cricsheet match, or the reason it is refused.
  deriveEvents(bytes) {
    const lines = this.withBytes(bytes, (pointer) => this.text(this.module._StumplineDeriveEvents(pointer, bytes.length)));
    return lines === '' ? { problem: this.text(this.module._StumplineScoringProblem()) } : { lines };
  }
}
