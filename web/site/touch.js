// A finger's gestures on the desk: a swipe across turns the page (when the sheet cannot scroll
// further that way), two fingers pinch the zoom (shown stretched while they move, drawn sharp when
// they lift), and a double tap zooms in or back to the width.
const SwipeDistance = 60;  // CSS pixels across, at least twice the distance down
const SwipeTime = 700;     // milliseconds
const DoubleTapTime = 300;
const TapDistance = 12;

export function watchTouches(desk, actions) {
  const space = desk.querySelector('#sheet-space');
  let start = null;   // one finger: where and when it came down
  let pinch = null;   // two fingers: their first distance and the last scale
  let lastTap = 0;

  const distance = (touches) => Math.hypot(touches[0].clientX - touches[1].clientX, touches[0].clientY - touches[1].clientY);

  desk.addEventListener('touchstart', (event) => {
    if (event.touches.length === 2) {
      start = null;
      pinch = { distance: distance(event.touches), scale: 1 };
      event.preventDefault();
    } else if (event.touches.length === 1) {
      const touch = event.touches[0];
      start = { x: touch.clientX, y: touch.clientY, time: event.timeStamp, left: desk.scrollLeft };
    }
  }, { passive: false });

  desk.addEventListener('touchmove', (event) => {
    if (pinch === null || event.touches.length !== 2) return;
    event.preventDefault();
    pinch.scale = distance(event.touches) / pinch.distance;
    space.style.transform = `scale(${pinch.scale})`;
  }, { passive: false });

  desk.addEventListener('touchend', (event) => {
    if (pinch !== null) {
      if (event.touches.length > 0) return;
      space.style.transform = '';
      const { scale } = pinch;
      pinch = null;
      if (Math.abs(scale - 1) > 0.02) actions.zoomTo(scale);
      return;
    }
    if (start === null || event.changedTouches.length !== 1) return;
    const touch = event.changedTouches[0];
    const [dx, dy] = [touch.clientX - start.x, touch.clientY - start.y];
    const time = event.timeStamp - start.time;
    const began = start;
    start = null;
    if (Math.abs(dx) < TapDistance && Math.abs(dy) < TapDistance) {
      if (event.timeStamp - lastTap < DoubleTapTime) {
        lastTap = 0;
        event.preventDefault();
        actions.doubleTap();
      } else {
        lastTap = event.timeStamp;
      }
      return;
    }
    if (time > SwipeTime || Math.abs(dx) < SwipeDistance || Math.abs(dx) < 2 * Math.abs(dy)) return;
    // A sheet wider than the desk scrolls across first; at its edge the swipe turns the page.
    const atLeft = began.left <= 0;
    const atRight = began.left >= desk.scrollWidth - desk.clientWidth - 1;
    if (dx < 0 && atRight) actions.swipe(1);
    else if (dx > 0 && atLeft) actions.swipe(-1);
  });
}
