// SPDX-License-Identifier: MIT
// The page around veldran's screen, one function a concern: the screen-text region for screen
// readers, the key strip with its sticky Alt and the field that raises a device's own keyboard,
// the focus (F6 between the screen and the line under it), the finger on the screen (taps, the
// magnifier, the pointer after a touch), the service worker with its update notice, and the
// runtime's Module (loading, the program's end and a button that starts it again). Links to a
// screen are screen_link.js's, beside it. The web host
// calls Module.veldranScreenText, Module.veldranTakeStickyAlt, Module.veldranFramePoint and
// Module.veldranFirstFrame, and gives Module.veldranKey and Module.veldranClick once the program
// runs.
"use strict";

const veldranPage = (() => {
  const byId = (id) => document.getElementById(id);
  // A text cell of the frame, in pixels, as platform/text_cell.h defines it.
  const CELL_WIDTH = 8;
  const CELL_HEIGHT = 14;
  const screen = byId("screen");
  const field = byId("keyboard-field");

  // The frame pixel under a point of the viewport, packed as y * 65536 + x (page_calls.h names
  // the packing PackedFramePoint for the host); -1 when the point is off the canvas and `clamp`
  // is false, else the nearest pixel of the frame.
  function framePoint(clientX, clientY, clamp) {
    const r = screen.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0) return -1;
    const x = Math.floor((clientX - r.left) * 640 / r.width);
    const y = Math.floor((clientY - r.top) * 350 / r.height);
    if (!clamp && (x < 0 || y < 0 || x >= 640 || y >= 350)) return -1;
    return Math.min(Math.max(y, 0), 349) * 65536 + Math.min(Math.max(x, 0), 639);
  }

  // A left click on the frame pixel under a point of the viewport; nothing off the canvas.
  function clickAt(clientX, clientY) {
    const point = framePoint(clientX, clientY, false);
    if (point >= 0 && Module.veldranClick) Module.veldranClick(point & 0xFFFF, point >> 16);
  }

  const region = screenTextRegion();
  const announce = announcer(region);
  region.onChange(announce);
  const keys = keyStrip();
  focusKeys();
  touchScreen(region, keys, clickAt);
  const places = namedControls(announce);
  const worker = serviceWorker();

  const restart = byId("restart");
  restart.addEventListener("click", () => location.reload());

  return {
    screenText: region.screenText,
    places: places.show,
    takeAlt: keys.takeAlt,
    framePoint,
    firstFrame: worker.start,
    statusLine: byId("status"),
    restart,
    loading: byId("loading"),
  };

  // The region that holds the screen's text for screen readers: its rows without their frames and
  // runs of blanks, and the text alternative of the picture on the screen, with a link to the
  // atlas page that lists a tablet's letters where the build has one. It is not read out as it
  // changes; the announcer says what happened. Knows, too, whether the splash is waiting for its
  // key.
  function screenTextRegion() {
    const pictureText = byId("picture-text");
    const rows = [];
    const rowsBox = byId("screen-rows");
    for (let i = 0; i < 25; ++i) rows.push(rowsBox.appendChild(document.createElement("div")));
    // The splash picture, shown until a key is pressed.
    const SPLASH = "b_cross.pic";
    let shownPicture = null;
    let splash = false;
    let rawRows = [];
    let pictureName = null;
    let announce = null;

    // File name: [text alternative, atlas page or ""].
    const pictureTexts = new Map();
    fetch("picture-texts.tsv")
      .then((r) => (r.ok ? r.text() : ""))
      .then((text) => {
        for (const line of text.split("\n")) {
          const [name, alternative, letters] = line.split("\t");
          if (!name || !alternative || name.startsWith("#")) continue;
          pictureTexts.set(name, [alternative, letters || ""]);
        }
        // The picture already on the screen gets its text now.
        showPicture(pictureName);
      })
      .catch(() => {});

    function showPicture(name) {
      const entry = (name && pictureTexts.get(name)) || null;
      if (entry === shownPicture) return;
      shownPicture = entry;
      pictureText.replaceChildren();
      if (!entry) return;
      const [alternative, letters] = entry;
      pictureText.append("Picture: " + alternative);
      if (announce) announce.say("Picture: " + alternative);
      if (!letters) return;
      const link = document.createElement("a");
      link.href = letters;
      link.textContent = "the atlas's page of this tablet";
      pictureText.append(" Its letters can be read as text on ", link, ".");
    }

    function screenText(text, pictureOn) {
      const lines = text === "" ? [] : text.split("\n");
      rawRows = lines;
      rows.forEach((row, i) => {
        const line = readable(lines[i] || "");
        if (row.textContent !== line) row.textContent = line;
      });
      const name = pictureOn ? Module.veldranPicture : null;
      pictureName = name;
      splash = name === SPLASH;
      showPicture(name);
      if (announce) announce.rowsChanged();
    }

    return {screenText, splashShown: () => splash, rows: () => rawRows,
            onChange: (a) => { announce = a; }};
  }

  // A row as it is read out: frame and shading characters (U+2500 to U+259F) dropped, and each
  // run of blanks one blank.
  function readable(line) {
    return line.replace(/[\u2500-\u259F]/g, " ").replace(/ {2,}/g, " ").trim();
  }

  // The key strip and the keyboard field. Sticky Alt: the next key typed goes with Alt, then Alt
  // lets go. A press on the strip keeps the focus where it is (the screen, or the keyboard field
  // while the device's keyboard is up); the key acts on the click.
  function keyStrip() {
    const altKey = byId("alt-key");
    const keyboardKey = byId("keyboard-key");
    const stripToggle = byId("strip-toggle");
    const strip = byId("strip");
    let altHeld = false;

    function setAlt(held) {
      altHeld = held;
      altKey.setAttribute("aria-pressed", held ? "true" : "false");
    }
    function takeAlt() {
      const held = altHeld;
      if (held) setAlt(false);
      return held ? 1 : 0;
    }
    function typeKey(key) {
      if (!Module.veldranKey) return;
      Module.veldranKey(key, takeAlt() !== 0);
    }

    strip.addEventListener("contextmenu", (e) => e.preventDefault());
    strip.addEventListener("pointerdown", (e) => e.preventDefault());
    strip.addEventListener("mousedown", (e) => e.preventDefault());
    strip.addEventListener("click", (e) => {
      const button = e.target.closest("button");
      if (!button) return;
      if (button.dataset.action) return;  // a control of the page's own (screen_link.js)
      if (button === altKey) setAlt(!altHeld);
      else if (button === keyboardKey) toggleKeyboard();
      else typeKey(button.dataset.key);
      if (document.activeElement === button) screen.focus();
    });

    function toggleKeyboard() {
      if (document.activeElement === field) {
        field.blur();
        screen.focus();
      } else {
        field.focus();
      }
    }
    // The field keeps one blank, so that a keyboard's Backspace always has something to delete
    // and reports it; whatever else it holds after an input event is what was typed.
    const KEEP = " ";
    function resetField() {
      field.value = KEEP;
      field.setSelectionRange(KEEP.length, KEEP.length);
    }
    function takeInput() {
      const value = field.value;
      if (value.length < KEEP.length) {
        typeKey("Backspace");
      } else {
        for (const c of value.slice(KEEP.length)) typeKey(c === "\n" ? "Enter" : c);
      }
      resetField();
    }
    let composing = false;
    field.addEventListener("compositionstart", () => { composing = true; });
    field.addEventListener("compositionend", () => { composing = false; takeInput(); });
    field.addEventListener("input", (e) => {
      if (!composing && !e.isComposing) takeInput();
    });
    field.addEventListener("focus", () => {
      resetField();
      keyboardKey.setAttribute("aria-pressed", "true");
    });
    field.addEventListener("blur", () => keyboardKey.setAttribute("aria-pressed", "false"));
    resetField();

    // The strip shows by itself on touch screens; the footer's button shows or hides it anywhere.
    const touch = matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
    function showStrip(shown) {
      document.body.classList.toggle("strip-shown", shown);
      stripToggle.setAttribute("aria-pressed", shown ? "true" : "false");
    }
    stripToggle.addEventListener("click", () => {
      showStrip(!document.body.classList.contains("strip-shown"));
    });
    showStrip(touch);

    return {takeAlt, typeKey};
  }

  // The focus. The screen keeps Tab, Esc and the program's other keys; F6 moves to the line under
  // the screen and Shift+F6 (or F6 again) back, and a hint says so while the screen has the focus.
  // A click beside the screen gives it the keyboard back, unless the device's keyboard is up for
  // the field.
  function focusKeys() {
    const footer = document.querySelector("footer");
    const firstOfFooter = () =>
      Array.from(footer.querySelectorAll("a[href], button")).find((e) => e.getClientRects().length);
    document.addEventListener("keydown", (e) => {
      if (e.key !== "F6" || e.ctrlKey || e.altKey || e.metaKey) return;
      e.preventDefault();
      const onScreen = document.activeElement === screen || document.activeElement === field;
      if (onScreen && !e.shiftKey) {
        const target = firstOfFooter();
        if (target) target.focus();
      } else {
        screen.focus();
      }
    });
    const hinted = (on) => document.body.classList.toggle("screen-focused", on);
    screen.addEventListener("focus", () => hinted(true));
    screen.addEventListener("blur", () => hinted(false));
    hinted(document.activeElement === screen);
    document.addEventListener("mousedown", (e) => {
      if (e.target === screen || e.target.closest("[data-keeps-focus]")) return;
      e.preventDefault();
      if (document.activeElement !== field) screen.focus();
    });
  }

  // The finger on the screen. A tap is a left click at the pixel under the finger (on the splash,
  // which waits for a key, it is Enter). A finger that rests longer than a tap, or slides, shows
  // the magnifier: the area round the finger at four times its size, with the point marked;
  // sliding moves the point, lifting clicks there, and sliding off the screen or a second finger
  // cancels. Two fingers zoom and pan the page as the browser does (the style lets no single
  // finger scroll). After a touch the pointer's arrow is hidden until a real mouse moves.
  function touchScreen(region, keys, click) {
    const magnifier = byId("magnifier");
    const glass = magnifier.getContext("2d", {alpha: false});
    const HOLD_MS = 300;
    const SLOP_PX = 8;        // a finger that moves less than this is still tapping
    const ZOOM = 4;           // the magnifier's scale, against the screen as shown
    const GAP_PX = 28;        // between the finger and the magnifier
    let finger = null;        // {id, x, y, startX, startY, timer, magnifying}
    let gesture = false;      // two fingers are zooming until every finger is up

    const touched = (on) => document.body.classList.toggle("touched", on);
    document.addEventListener("pointerdown", (e) => touched(e.pointerType === "touch"), true);
    document.addEventListener("pointermove", (e) => {
      if (e.pointerType === "mouse") touched(false);
    }, true);

    function stop() {
      if (finger) clearTimeout(finger.timer);
      finger = null;
      magnifier.hidden = true;
    }
    function magnify() {
      finger.magnifying = true;
      magnifier.hidden = false;
      drawMagnifier();
    }
    function drawMagnifier() {
      const {x, y} = finger;
      const s = screen.getBoundingClientRect();
      const w = magnifier.offsetWidth;
      const h = magnifier.offsetHeight;
      const ratio = window.devicePixelRatio || 1;
      if (magnifier.width !== Math.round(w * ratio)) magnifier.width = Math.round(w * ratio);
      if (magnifier.height !== Math.round(h * ratio)) magnifier.height = Math.round(h * ratio);
      // The frame pixels of the area: the magnifier's size shrunk by the zoom, round the point.
      const sw = (w / ZOOM) * 640 / s.width;
      const sh = (h / ZOOM) * 350 / s.height;
      const fx = (x - s.left) * 640 / s.width;
      const fy = (y - s.top) * 350 / s.height;
      glass.imageSmoothingEnabled = false;
      glass.fillStyle = "#000";
      glass.fillRect(0, 0, magnifier.width, magnifier.height);
      glass.drawImage(screen, fx - sw / 2, fy - sh / 2, sw, sh, 0, 0, magnifier.width,
                      magnifier.height);
      // The point: a ring round it, with a gap where it is.
      const cx = magnifier.width / 2;
      const cy = magnifier.height / 2;
      glass.lineWidth = 2 * ratio;
      for (const [colour, radius] of [["#000", 7], ["#fff", 5]]) {
        glass.strokeStyle = colour;
        glass.beginPath();
        glass.arc(cx, cy, radius * ratio, 0, 2 * Math.PI);
        glass.stroke();
      }
      // Wholly inside the visible part of the page, above the finger where there is room.
      const view = window.visualViewport ||
        {offsetLeft: 0, offsetTop: 0, width: innerWidth, height: innerHeight};
      const left = Math.min(Math.max(x - w / 2, view.offsetLeft),
                            view.offsetLeft + view.width - w);
      let top = y - GAP_PX - h;
      if (top < view.offsetTop) top = Math.min(y + GAP_PX, view.offsetTop + view.height - h);
      magnifier.style.left = left + "px";
      magnifier.style.top = top + "px";
    }

    screen.addEventListener("touchstart", (e) => {
      if (gesture || e.touches.length > 1) {
        stop();
        gesture = true;
        return;
      }
      const t = e.changedTouches[0];
      finger = {id: t.identifier, x: t.clientX, y: t.clientY, startX: t.clientX,
                startY: t.clientY, magnifying: false, timer: 0};
      finger.timer = setTimeout(() => { if (finger) magnify(); }, HOLD_MS);
    }, {passive: true});
    screen.addEventListener("touchmove", (e) => {
      if (!finger) return;
      const t = Array.from(e.changedTouches).find((c) => c.identifier === finger.id);
      if (!t) return;
      finger.x = t.clientX;
      finger.y = t.clientY;
      if (framePoint(finger.x, finger.y, false) < 0) {
        stop();
        return;
      }
      if (!finger.magnifying &&
          Math.hypot(finger.x - finger.startX, finger.y - finger.startY) > SLOP_PX) {
        clearTimeout(finger.timer);
        magnify();
      } else if (finger.magnifying) {
        drawMagnifier();
      }
    }, {passive: true});
    screen.addEventListener("touchend", (e) => {
      // No mouse events and no click follow the touch.
      e.preventDefault();
      if (e.touches.length === 0) gesture = false;
      if (!finger) return;
      const t = Array.from(e.changedTouches).find((c) => c.identifier === finger.id);
      if (!t) return;
      const {x, y} = finger;
      stop();
      if (region.splashShown()) keys.typeKey("Enter");
      else click(x, y);
    }, {passive: false});
    screen.addEventListener("touchcancel", (e) => {
      stop();
      if (e.touches.length === 0) gesture = false;
    });
    screen.addEventListener("contextmenu", (e) => e.preventDefault());
  }

  // The places of the screen a click acts on, as the program gives them, made named controls
  // over the screen: the menu bar's titles, the open menu's items, a dialog's buttons, the
  // tablet's spirit squares, the panel's rows with spellings, a spelling list's entries.
  // Choosing one clicks the program at its middle. One control of them is in the tab order (the
  // one last focused, else the current one, else the first); the arrows, Home and End move among
  // them, and Esc goes back to the screen. The mouse and the finger pass through them to the
  // screen. The program's other lines (its windows, its entry field, the square's names) go to
  // the announcer.
  function namedControls(announce) {
    const box = byId("places");
    const CONTROLS = new Set(["menu", "item", "button", "square", "row", "entry"]);
    let focusedName = null;
    function show(text) {
      const hadFocus = box.contains(document.activeElement);
      const lines = [];
      for (const line of text.split("\n")) {
        const [kind, current, x, y, w, h, ...name] = line.split("\t");
        if (!kind || name.length === 0) continue;
        lines.push({kind, current: current === "1", x: +x, y: +y, w: +w, h: +h,
                    name: name.join(" ")});
      }
      const buttons = [];
      for (const place of lines) {
        if (!CONTROLS.has(place.kind)) continue;
        const button = document.createElement("button");
        button.type = "button";
        button.dataset.kind = place.kind;
        button.textContent = place.name;
        button.tabIndex = -1;
        // The selected square is a pressed button; the highlighted item or button is current.
        if (place.kind === "square") button.setAttribute("aria-pressed", String(place.current));
        else if (place.current) button.setAttribute("aria-current", "true");
        Object.assign(button.style, {
          left: (place.x * 100 / 640) + "%", top: (place.y * 100 / 350) + "%",
          width: (place.w * 100 / 640) + "%", height: (place.h * 100 / 350) + "%"});
        button.dataset.x = String(Math.floor(place.x + place.w / 2));
        button.dataset.y = String(Math.floor(place.y + place.h / 2));
        buttons.push(button);
      }
      box.replaceChildren(...buttons);
      const chosen = buttons.find((b) => b.textContent === focusedName) ||
        buttons.find((b) => b.matches("[aria-current], [aria-pressed=true]")) || buttons[0];
      if (chosen) chosen.tabIndex = 0;
      if (hadFocus) (chosen || screen).focus();
      announce.places(lines);
    }
    box.addEventListener("focusin", (e) => {
      const button = e.target.closest("button");
      if (!button) return;
      focusedName = button.textContent;
      for (const b of box.children) b.tabIndex = b === button ? 0 : -1;
    });
    box.addEventListener("click", (e) => {
      const button = e.target.closest("button");
      if (button && Module.veldranClick) Module.veldranClick(+button.dataset.x, +button.dataset.y);
    });
    box.addEventListener("keydown", (e) => {
      const all = Array.from(box.children);
      const at = all.indexOf(document.activeElement);
      const to = {ArrowRight: at + 1, ArrowDown: at + 1, ArrowLeft: at - 1, ArrowUp: at - 1,
                  Home: 0, End: all.length - 1}[e.key];
      if (e.key === "Escape") {
        e.preventDefault();
        screen.focus();
      } else if (to !== undefined && all.length) {
        e.preventDefault();
        all[(to + all.length) % all.length].focus();
      }
    });
    return {show};
  }

  // What a screen reader hears, from the program's own events, in the live region "announce":
  // a menu's or a dialog's highlight that moves (the item and its place: "Select tablet, 2 of
  // 4"), a letter typed into the entry field and one Backspace removed, a window that opens (its
  // text, once: a window's first line is its title), a window that closes (what has the focus
  // then), a square chosen (its row, column and letter, then the panel's names), and the picture
  // that shows. What comes within a quarter second is said together.
  function announcer(region) {
    const box = byId("announce");
    let pending = [];
    let timer = 0;
    let before = {windows: [], field: null, current: null, square: null, group: ""};
    let windowsToRead = [];

    function say(text) {
      if (!text) return;
      pending.push(text);
      if (!timer) timer = setTimeout(flush, 250);
    }
    function flush() {
      timer = 0;
      const text = pending.join(" ");
      pending = [];
      // A new paragraph each time, so that the same words said twice are heard twice.
      const p = document.createElement("p");
      p.textContent = text;
      box.replaceChildren(p);
    }
    const sameRect = (a, b) => a && b && a.x === b.x && a.y === b.y && a.w === b.w;
    // The text of the screen inside a rectangle of frame pixels, as it is read.
    function textIn(rect) {
      const rows = region.rows();
      const out = [];
      const first = Math.floor(rect.y / CELL_HEIGHT);
      const last = Math.floor((rect.y + rect.h - 1) / CELL_HEIGHT);
      for (let r = first; r <= last; ++r) {
        const cells = Array.from(rows[r] || "");
        const line = readable(cells.slice(rect.x / CELL_WIDTH, (rect.x + rect.w) / CELL_WIDTH)
          .join(""));
        if (line) out.push(line);
      }
      return out.join(". ");
    }
    function position(item, group) {
      const n = group.length;
      return `${item.name}, ${group.indexOf(item) + 1} of ${n}`;
    }
    function places(lines) {
      const windows = lines.filter((l) => l.kind === "window");
      const field = lines.find((l) => l.kind === "field") || null;
      const names = lines.find((l) => l.kind === "names");
      const items = lines.filter((l) => l.kind === "item" || l.kind === "button" ||
                                        l.kind === "entry");
      const current = items.find((l) => l.current) || null;
      const group = items.map((l) => l.name).join("\n");
      const square = lines.find((l) => l.kind === "square" && l.current) || null;

      const had = (list, w) => list.some((o) => sameRect(o, w) && o.h === w.h);
      const opened = windows.filter((w) => !had(before.windows, w));
      const closed = before.windows.filter((w) => !had(windows, w));
      if (opened.length) {
        windowsToRead.push(...opened);
      } else if (closed.length) {
        if (current) say(position(current, items));
        else if (windows.length) say(textIn(windows[windows.length - 1]).split(". ")[0]);
        else say("Main screen");
      }
      if (current && group === before.group && current.name !== before.current &&
          !opened.length && !closed.length) {
        say(position(current, items));
      }
      if (field && sameRect(field, before.field)) {
        const was = before.field.name.slice(1);
        const now = field.name.slice(1);
        if (now.startsWith(was) && now.length > was.length) say(now.slice(was.length));
        else if (was.startsWith(now) && was.length > now.length) {
          say(was.slice(now.length) + " removed");
        }
      }
      if (square && square.name !== before.square) {
        say(square.name + (names && names.name ? ". " + names.name : ""));
      }
      before = {windows, field, current: current && current.name, square: square && square.name,
                group};
    }
    // Called with each new text of the screen: the windows that opened, and are still open, are
    // read now.
    function rowsChanged() {
      const stillOpen = (w) => before.windows.some((o) => sameRect(o, w) && o.h === w.h);
      for (const w of windowsToRead.filter(stillOpen)) say(textIn(w));
      windowsToRead = [];
    }
    return {places, rowsChanged, say};
  }

  // The service worker keeps the page for offline use. It is installed once the first frame is
  // drawn, so that it never competes with the program's files; when a new build is found, the
  // page says so and offers to restart into it.
  function serviceWorker() {
    const notice = byId("update");
    const apply = byId("update-restart");
    let waiting = null;
    function offer(worker) {
      waiting = worker;
      notice.hidden = false;
    }
    apply.addEventListener("click", () => {
      if (waiting) waiting.postMessage("take over");
      else location.reload();
    });
    function start() {
      if (!("serviceWorker" in navigator)) return;
      const hadController = navigator.serviceWorker.controller !== null;
      // The page the new build's worker controls reloads into it.
      navigator.serviceWorker.addEventListener("controllerchange", () => {
        if (hadController) location.reload();
      });
      navigator.serviceWorker.register("sw.js").then((registration) => {
        if (registration.waiting && hadController) offer(registration.waiting);
        registration.addEventListener("updatefound", () => {
          const worker = registration.installing;
          if (!worker) return;
          worker.addEventListener("statechange", () => {
            if (worker.state === "installed" && navigator.serviceWorker.controller) offer(worker);
          });
        });
      }).catch(() => {});
    }
    return {start};
  }
})();

// The program's exit() ends the page's run; the runtime reports it by throwing, which is not an
// error of the page.
window.addEventListener("unhandledrejection", (e) => {
  if (e.reason && e.reason.name === "ExitStatus") e.preventDefault();
});

var Module = {
  setStatus: (text) => {
    if (text && veldranPage.loading.isConnected) veldranPage.loading.textContent = text;
  },
  onRuntimeInitialized: () => veldranPage.loading.remove(),
  onExit: (code) => {
    if (veldranLinks.programEnded()) return;
    veldranPage.statusLine.textContent =
      code === 0 ? "veldran has ended." : `veldran has ended (status ${code}).`;
    veldranPage.restart.hidden = false;
    veldranPage.restart.focus();
  },
  onAbort: () => {
    veldranPage.loading.remove();
    veldranPage.statusLine.textContent = "veldran has stopped after an internal error.";
    veldranPage.restart.hidden = false;
  },
  veldranScreenText: (text, pictureOn) => veldranPage.screenText(text, pictureOn),
  veldranTakeStickyAlt: () => veldranPage.takeAlt(),
  veldranFramePoint: (clientX, clientY, clamp) => veldranPage.framePoint(clientX, clientY, clamp),
  veldranFirstFrame: () => setTimeout(veldranPage.firstFrame, 0),
  veldranPlaces: (text) => veldranPage.places(text),
};
