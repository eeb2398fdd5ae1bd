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
  // The frame's size in pixels: the screen canvas's own, which the web host sets to its frame
  // when the program opens the page.
  const frameWidth = () => screen.width;
  const frameHeight = () => screen.height;

  // The frame pixel under a point of the viewport, packed as y * 65536 + x (page_calls.h names
  // the packing PackedFramePoint for the host); -1 when the point is off the canvas and `clamp`
  // is false, else the nearest pixel of the frame.
  function framePoint(clientX, clientY, clamp) {
    const r = screen.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0) return -1;
    const width = frameWidth();
    const height = frameHeight();
    const x = Math.floor((clientX - r.left) * width / r.width);
    const y = Math.floor((clientY - r.top) * height / r.height);
    if (!clamp && (x < 0 || y < 0 || x >= width || y >= height)) return -1;
    return Math.min(Math.max(y, 0), height - 1) * 65536 + Math.min(Math.max(x, 0), width - 1);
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
  footerRoom();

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
      // The region is not seen, so its link is no stop of the Tab key; a screen reader reads it.
      link.tabIndex = -1;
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
    // The field and its label are hidden from assistive technology while the field is not in use.
    const fieldLabel = document.querySelector("label[for=keyboard-field]");
    function fieldInUse(used) {
      for (const e of [field, fieldLabel]) {
        if (used) e.removeAttribute("aria-hidden");
        else e.setAttribute("aria-hidden", "true");
      }
      keyboardKey.setAttribute("aria-pressed", used ? "true" : "false");
    }
    field.addEventListener("focus", () => {
      resetField();
      fieldInUse(true);
    });
    field.addEventListener("blur", () => fieldInUse(false));
    fieldInUse(document.activeElement === field);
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
  // the magnifier: the area round the finger at four times its size, with the point marked, the
  // same size on the screen at any zoom of the page and never over the finger; sliding moves the
  // point, lifting clicks there, and sliding off the screen or a second finger anywhere on the
  // page cancels. Two fingers zoom and pan the page as the browser does (the style lets no
  // single finger scroll). The pointer's arrow shows only once a mouse has moved, and hides
  // again after a touch.
  function touchScreen(region, keys, click) {
    const magnifier = byId("magnifier");
    const glass = magnifier.getContext("2d", {alpha: false});
    const HOLD_MS = 300;
    const SLOP_PX = 8;        // a finger that moves less than this is still tapping
    const ZOOM = 4;           // the magnifier's scale, against the screen as shown
    const GAP_PX = 28;        // between the finger and the magnifier, on the device's screen
    const WIDTH_PX = 160;     // the magnifier's size on the device's screen
    const HEIGHT_PX = 100;
    let finger = null;        // {id, x, y, startX, startY, timer, magnifying}
    let gesture = false;      // two fingers are zooming until every finger is up

    const mouseSeen = (on) => document.body.classList.toggle("mouse-seen", on);
    document.addEventListener("pointerdown", (e) => mouseSeen(e.pointerType === "mouse"), true);
    document.addEventListener("pointermove", (e) => {
      if (e.pointerType === "mouse") mouseSeen(true);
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
    // The visible part of the page, in the page's CSS pixels, and how far it is zoomed.
    function visible() {
      const v = window.visualViewport;
      return v ? {left: v.offsetLeft, top: v.offsetTop, width: v.width, height: v.height,
                  scale: v.scale || 1}
        : {left: 0, top: 0, width: innerWidth, height: innerHeight, scale: 1};
    }
    // Where the magnifier of w x h stands for a finger at (x, y): above it where there is room,
    // else below, else beside it, always inside the visible part of the page.
    function magnifierPlace(x, y, w, h, gap, view) {
      const clamp = (v, low, high) => Math.min(Math.max(v, low), Math.max(low, high));
      const left = clamp(x - w / 2, view.left, view.left + view.width - w);
      const top = clamp(y - h / 2, view.top, view.top + view.height - h);
      if (y - gap - h >= view.top) return [left, y - gap - h];
      if (y + gap + h <= view.top + view.height) return [left, y + gap];
      if (x - gap - w >= view.left) return [x - gap - w, top];
      return [clamp(x + gap, view.left, view.left + view.width - w), top];
    }
    function drawMagnifier() {
      const {x, y} = finger;
      const s = screen.getBoundingClientRect();
      const view = visible();
      const w = WIDTH_PX / view.scale;
      const h = HEIGHT_PX / view.scale;
      magnifier.style.width = w + "px";
      magnifier.style.height = h + "px";
      magnifier.style.borderWidth = (2 / view.scale) + "px";
      magnifier.style.borderRadius = (8 / view.scale) + "px";
      const ratio = (window.devicePixelRatio || 1) * view.scale;
      if (magnifier.width !== Math.round(w * ratio)) magnifier.width = Math.round(w * ratio);
      if (magnifier.height !== Math.round(h * ratio)) magnifier.height = Math.round(h * ratio);
      // The frame pixels of the area: the magnifier's size shrunk by the zoom, round the point.
      const sw = (w / ZOOM) * frameWidth() / s.width;
      const sh = (h / ZOOM) * frameHeight() / s.height;
      const fx = (x - s.left) * frameWidth() / s.width;
      const fy = (y - s.top) * frameHeight() / s.height;
      glass.imageSmoothingEnabled = false;
      glass.fillStyle = "#000";
      glass.fillRect(0, 0, magnifier.width, magnifier.height);
      glass.drawImage(screen, fx - sw / 2, fy - sh / 2, sw, sh, 0, 0, magnifier.width,
                      magnifier.height);
      // The point: a ring round it, with a gap where it is.
      const cx = magnifier.width / 2;
      const cy = magnifier.height / 2;
      const dot = window.devicePixelRatio || 1;
      glass.lineWidth = 2 * dot;
      for (const [colour, radius] of [["#000", 7], ["#fff", 5]]) {
        glass.strokeStyle = colour;
        glass.beginPath();
        glass.arc(cx, cy, radius * dot, 0, 2 * Math.PI);
        glass.stroke();
      }
      // Its size with the border, as laid out.
      const box = magnifier.getBoundingClientRect();
      const [left, top] = magnifierPlace(x, y, box.width, box.height, GAP_PX / view.scale, view);
      magnifier.style.left = left + "px";
      magnifier.style.top = top + "px";
    }

    // A second finger anywhere on the page (the screen, the strip, the footer) cancels the
    // magnifier and the tap, and the gesture lasts until every finger is up.
    document.addEventListener("touchstart", (e) => {
      if (e.touches.length > 1) {
        stop();
        gesture = true;
      }
    }, {capture: true, passive: true});
    const fingersUp = (e) => { if (e.touches.length === 0) gesture = false; };
    document.addEventListener("touchend", fingersUp, {capture: true, passive: true});
    document.addEventListener("touchcancel", fingersUp, {capture: true, passive: true});

    screen.addEventListener("touchstart", (e) => {
      if (gesture || e.touches.length > 1) return;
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
      if (!finger) return;
      const t = Array.from(e.changedTouches).find((c) => c.identifier === finger.id);
      if (!t) return;
      const {x, y} = finger;
      stop();
      if (region.splashShown()) keys.typeKey("Enter");
      else click(x, y);
    }, {passive: false});
    screen.addEventListener("touchcancel", stop);
    screen.addEventListener("contextmenu", (e) => e.preventDefault());
  }

  // The places of the screen a click acts on, as the program gives them, made named controls
  // over the screen: the menu bar's titles, the open menu's items, a dialog's buttons, the
  // tablet's spirit squares, the panel's rows with spellings, a spelling list's entries.
  // Choosing one clicks the program at its middle. The spirit squares are a grid: the arrows
  // move a row or a column of them, Home and End to the ends of the row, Ctrl+Home and Ctrl+End
  // to the first and the last square, stopping at the edges. The other controls are a list, which
  // the arrows, Home and End move along. Each of the two has one control in the tab order (the
  // one last focused, else the current or the chosen one, else the first), and Esc goes back to
  // the screen. The mouse and the finger pass through them to the screen. The program's other
  // lines (its windows, its entry field, the square's names) go to the announcer.
  function namedControls(announce) {
    const box = byId("places");
    const CONTROLS = new Set(["menu", "item", "button", "row", "entry"]);
    let focusedName = null;
    let gridLayout = "";
    function control(place) {
      const button = document.createElement("button");
      button.type = "button";
      button.dataset.kind = place.kind;
      button.textContent = place.name;
      button.tabIndex = -1;
      const percent = (pixels, whole) => (pixels * 100 / whole) + "%";
      Object.assign(button.style, {
        left: percent(place.x, frameWidth()), top: percent(place.y, frameHeight()),
        width: percent(place.w, frameWidth()), height: percent(place.h, frameHeight())});
      button.dataset.x = String(Math.floor(place.x + place.w / 2));
      button.dataset.y = String(Math.floor(place.y + place.h / 2));
      return button;
    }
    // The spirit squares as a grid of their rows; the chosen square is the selected cell. A
    // screen reader counts its rows and columns as the tablet does (the squares' names say them).
    function grid(squares) {
      const table = document.createElement("div");
      table.setAttribute("role", "grid");
      table.setAttribute("aria-label", "spirit squares");
      table.setAttribute("aria-rowcount", "13");
      table.setAttribute("aria-colcount", "12");
      let line = null;
      let lineNumber = null;
      for (const place of squares) {
        const [, number, column] = /^row (\d+), column (\d+),/.exec(place.name) || [];
        if (!line || number !== lineNumber) {
          line = table.appendChild(document.createElement("div"));
          line.setAttribute("role", "row");
          if (number) line.setAttribute("aria-rowindex", number);
          lineNumber = number;
        }
        const cell = line.appendChild(control(place));
        cell.setAttribute("role", "gridcell");
        if (column) cell.setAttribute("aria-colindex", column);
        cell.setAttribute("aria-selected", String(place.current));
      }
      return table;
    }
    // The control of a set to keep in the tab order: the one last focused, else `preferred`,
    // else the first.
    function rove(set, preferred) {
      const chosen = set.find((b) => b.textContent === focusedName) ||
        set.find(preferred) || set[0];
      if (chosen) chosen.tabIndex = 0;
      return chosen;
    }
    function show(text) {
      const hadFocus = box.contains(document.activeElement);
      const focusedKind = hadFocus ? document.activeElement.dataset.kind : null;
      const lines = [];
      for (const line of text.split("\n")) {
        const [kind, current, x, y, w, h, ...name] = line.split("\t");
        if (!kind || name.length === 0) continue;
        lines.push({kind, current: current === "1", x: +x, y: +y, w: +w, h: +h,
                    name: name.join(" ")});
      }
      // The grid stays where its squares are the same (only the chosen one changes), so that
      // the focus in it stays and a screen reader does not hear the square again.
      const squares = lines.filter((l) => l.kind === "square");
      const layout = squares.map((l) => [l.x, l.y, l.w, l.h, l.name].join("|")).join("\n");
      let table = box.querySelector("[role=grid]");
      const keep = table !== null && layout !== "" && layout === gridLayout;
      gridLayout = layout;
      if (keep) {
        table.querySelectorAll("button").forEach((cell, i) => {
          cell.setAttribute("aria-selected", String(squares[i].current));
        });
      } else {
        table = squares.length ? grid(squares) : null;
      }
      const before = [];
      const after = [];
      const others = [];
      for (const place of lines) {
        if (!CONTROLS.has(place.kind)) continue;
        const button = control(place);
        // The highlighted item or button is current.
        if (place.current) button.setAttribute("aria-current", "true");
        others.push(button);
        (table && squares.length && lines.indexOf(place) > lines.indexOf(squares[0]) ?
          after : before).push(button);
      }
      if (keep) {
        for (const child of Array.from(box.children)) if (child !== table) child.remove();
        table.before(...before);
        table.after(...after);
      } else {
        box.replaceChildren(...before, ...(table ? [table] : []), ...after);
      }
      const cells = table ? Array.from(table.querySelectorAll("button")) : [];
      const inList = rove(others, (b) => b.hasAttribute("aria-current"));
      const inGrid = keep ? null : rove(cells, (b) => b.getAttribute("aria-selected") === "true");
      const focusLost = hadFocus && !box.contains(document.activeElement);
      if (focusLost) {
        ((focusedKind === "square" ? inGrid : inList) || inList || inGrid || screen).focus();
      }
      announce.places(lines);
    }
    box.addEventListener("focusin", (e) => {
      const button = e.target.closest("button");
      if (!button) return;
      focusedName = button.textContent;
      const set = button.dataset.kind === "square" ?
        box.querySelectorAll("[role=gridcell]") : box.querySelectorAll(":scope > button");
      for (const b of set) b.tabIndex = b === button ? 0 : -1;
    });
    box.addEventListener("click", (e) => {
      const button = e.target.closest("button");
      if (button && Module.veldranClick) Module.veldranClick(+button.dataset.x, +button.dataset.y);
    });
    // The square a grid key moves to from `cell`, or null for no key of the grid.
    function gridMove(cell, e) {
      const rows = Array.from(box.querySelectorAll("[role=row]"), (r) => Array.from(r.children));
      const r = rows.findIndex((row) => row.includes(cell));
      const c = rows[r].indexOf(cell);
      const at = (row, column) => rows[row][Math.min(column, rows[row].length - 1)];
      const lastRow = rows.length - 1;
      if (e.ctrlKey && e.key === "Home") return at(0, 0);
      if (e.ctrlKey && e.key === "End") return at(lastRow, rows[lastRow].length - 1);
      switch (e.key) {
        case "ArrowUp": return at(Math.max(r - 1, 0), c);
        case "ArrowDown": return at(Math.min(r + 1, lastRow), c);
        case "ArrowLeft": return at(r, Math.max(c - 1, 0));
        case "ArrowRight": return at(r, c + 1);
        case "Home": return at(r, 0);
        case "End": return at(r, rows[r].length - 1);
      }
      return null;
    }
    box.addEventListener("keydown", (e) => {
      if (e.key === "Escape") {
        e.preventDefault();
        screen.focus();
        return;
      }
      const focused = document.activeElement;
      if (focused && focused.getAttribute("role") === "gridcell") {
        const to = gridMove(focused, e);
        if (to) {
          e.preventDefault();
          to.focus();
        }
        return;
      }
      const all = Array.from(box.querySelectorAll(":scope > button"));
      const at = all.indexOf(focused);
      const to = {ArrowRight: at + 1, ArrowDown: at + 1, ArrowLeft: at - 1, ArrowUp: at - 1,
                  Home: 0, End: all.length - 1}[e.key];
      if (to !== undefined && all.length && at >= 0) {
        e.preventDefault();
        all[(to + all.length) % all.length].focus();
      }
    });
    return {show};
  }

  // What a screen reader hears, from the program's own events, in the live region "announce":
  // a menu's or a dialog's highlight that moves (the item and its place: "Select tablet, 2 of
  // 4"), what a Backspace removed from the entry field, a window that opens (its
  // text, once, without what a window opened with it covers: a window's first line is its
  // title), what an open window shows later (a result with its prompt, a search's lines counted
  // on each page, a message), a message on the message row, a window that closes (only what has
  // the focus then, in a few words), a square chosen (its row, column and letters, then the
  // panel's names), a spelling taken (the names it changed), and the picture that shows. What
  // comes within a quarter second is said together.
  function announcer(region) {
    const box = byId("announce");
    const MESSAGE_ROW = 23;  // row 24 of the screen, the program's message line
    const FOCUS_CHARS = 40;  // what a closed window leaves with the focus is said in this many
    let pending = [];
    let timer = 0;
    let before = {windows: [], field: null, current: null, square: null, names: null, group: "",
                  items: []};
    let windowsToRead = [];
    let closedDue = false;  // a window closed: what has the focus is said with the next text
    let fieldDue = false;   // an entry field came up by itself: its label is said likewise
    let afterClose = [];    // said after that
    const seen = new Map(); // what was last read of each open window, by its place
    let typed = "";         // the entry field's text, kept once the field is gone
    let message = "";

    function say(text) {
      if (!text) return;
      pending.push(text);
      if (!timer) timer = setTimeout(flush, 250);
    }
    function flush() {
      timer = 0;
      const text = sentences(pending);
      pending = [];
      // A new paragraph each time, so that the same words said twice are heard twice.
      const p = document.createElement("p");
      p.textContent = text;
      box.replaceChildren(p);
    }
    const sameRect = (a, b) => a && b && a.x === b.x && a.y === b.y && a.w === b.w;
    const placeOf = (w) => `${w.x},${w.y},${w.w},${w.h}`;
    const covers = (w, row, col) => col * CELL_WIDTH >= w.x && col * CELL_WIDTH < w.x + w.w &&
      row * CELL_HEIGHT >= w.y && row * CELL_HEIGHT < w.y + w.h;
    // Sentences of lines: a line that ends in its own stop or colon needs no other.
    function sentences(lines) {
      let text = "";
      lines.forEach((line, i) => {
        if (i > 0) text += /[.!?:]$/.test(lines[i - 1]) ? " " : ". ";
        text += line;
      });
      return text;
    }
    // The rows of a window, one a row as it is read with its columns (a run of blanks between
    // them) apart, leaving out the cells of the windows in `over`; [] for a blank row.
    function rowsIn(w, over) {
      const rows = region.rows();
      const out = [];
      const first = Math.floor(w.y / CELL_HEIGHT);
      const last = Math.floor((w.y + w.h - 1) / CELL_HEIGHT);
      const from = w.x / CELL_WIDTH;
      for (let r = first; r <= last; ++r) {
        const cells = Array.from(rows[r] || "").slice(from, (w.x + w.w) / CELL_WIDTH)
          .map((c, i) => (over.some((o) => covers(o, r, from + i)) ? " " : c));
        const line = cells.join("").replace(/[\u2500-\u259F]/g, " ").trim();
        out.push({row: r, columns: line ? line.split(/ {2,}/) : []});
      }
      return out;
    }
    const plain = (row) => row.columns.join(" ");
    // The text to the left of the entry field on its row: its label.
    function fieldLabel(field) {
      const row = Math.floor(field.y / CELL_HEIGHT);
      const cells = Array.from(region.rows()[row] || "").slice(0, field.x / CELL_WIDTH);
      const words = readable(cells.join("")).split(" ");
      // Only the label's own words, not the window's frame or what stands beside the window.
      return words.slice(Math.max(0, words.length - 6)).join(" ");
    }
    function cut(text) {
      if (text.length <= FOCUS_CHARS) return text;
      const head = text.slice(0, FOCUS_CHARS);
      const blank = head.lastIndexOf(" ");
      return blank > FOCUS_CHARS / 2 ? head.slice(0, blank) : head;
    }
    function position(item, group) {
      const n = group.length;
      return `${item.name}, ${group.indexOf(item) + 1} of ${n}`;
    }
    function places(lines) {
      const windows = lines.filter((l) => l.kind === "window");
      const field = lines.find((l) => l.kind === "field") || null;
      const names = lines.find((l) => l.kind === "names") || null;
      const items = lines.filter((l) => l.kind === "item" || l.kind === "button" ||
                                        l.kind === "entry");
      const current = items.find((l) => l.current) || null;
      const group = items.map((l) => l.name).join("\n");
      const squares = lines.filter((l) => l.kind === "square");
      const square = squares.find((l) => l.current) || null;

      const had = (list, w) => list.some((o) => sameRect(o, w) && o.h === w.h);
      const opened = windows.filter((w) => !had(before.windows, w));
      const closed = before.windows.filter((w) => !had(windows, w));
      for (const w of closed) seen.delete(placeOf(w));
      const news = [];
      if (opened.length) {
        windowsToRead.push(...opened);
      } else if (closed.length) {
        closedDue = true;
      } else if (field && !before.field) {
        fieldDue = true;
      }
      if (current && group === before.group && current.name !== before.current &&
          !opened.length && !closed.length) {
        news.push(position(current, items));
      }
      // A letter typed is the screen reader's own echo of the key; what a Backspace took is
      // the field's, and said.
      if (field && sameRect(field, before.field)) {
        const was = before.field.name.slice(1);
        const now = field.name.slice(1);
        if (was.startsWith(now) && was.length > now.length) {
          news.push(was.slice(now.length) + " removed");
        }
      }
      if (field) typed = field.name.slice(1);
      // The square and the names stay known while a window or a list stands over the tablet.
      const hidden = !squares.length && (windows.length > 0 || items.length > 0);
      const squareName = square ? square.name : hidden ? before.square : null;
      const namesText = names ? names.name : hidden ? before.names : null;
      if (square && square.name !== before.square) {
        news.push(square.name + (names && names.name ? ". " + names.name : ""));
      } else if (square && names && before.names !== null && names.name !== before.names) {
        // A spelling taken: the names it changed, of those the panel shows ("Spirit: coTo, ...").
        const was = before.names.split(", ");
        news.push(names.name.split(", ").filter((part, i) => part !== was[i]).join(", "));
      }
      if (closedDue || fieldDue) afterClose.push(...news);
      else news.forEach(say);
      before = {windows, field, current: current && current.name, square: squareName,
                names: namesText, group, items};
    }
    // What has the focus once a window closed, in a few words.
    function focusNow() {
      const {windows, field, current, items, square} = before;
      if (current) return position(items.find((i) => i.name === current), items);
      if (field) return fieldLabel(field);
      if (windows.length) {
        const top = rowsIn(windows[windows.length - 1], []).find((r) => r.columns.length);
        return top ? plain(top) : "";
      }
      return square || "Main screen";
    }
    // What changed in the newest window since it was last read: its rows that now hold other
    // text than before, but the entry field's. A search's lines (rows of three columns or more)
    // are counted, the searched word that starts each left out; when they change, the prompt
    // under them is said with them, for each page.
    function windowNews(w) {
      const rows = rowsIn(w, []);
      const was = seen.get(placeOf(w));
      seen.set(placeOf(w), rows);
      if (!was) return;
      const fieldRows = [before.field, previousField].filter(Boolean)
        .map((f) => Math.floor(f.y / CELL_HEIGHT));
      const changed = rows.filter((r, i) => r.columns.length && !fieldRows.includes(r.row) &&
        (!was[i] || plain(was[i]) !== plain(r)));
      const listed = changed.filter((r) => r.columns.length >= 3);
      const out = [];
      if (listed.length) {
        const word = typed.toUpperCase();
        const entries = listed.map((r) => (r.columns[0] === word && r.columns.length > 3 ?
          r.columns.slice(1) : r.columns).join(", "));
        out.push(`${entries.length} ${entries.length === 1 ? "line" : "lines"}: ` +
                 entries.join("; "));
        const last = listed[listed.length - 1].row;
        for (const r of rows) {
          if (r.row > last && r.columns.length && !fieldRows.includes(r.row)) out.push(plain(r));
        }
      } else {
        for (const r of changed) out.push(plain(r));
      }
      say(sentences(out));
    }
    let previousField = null;
    // Called with each new text of the screen: the windows that opened, and are still open, are
    // read now; else what changed in the newest one, and the message line.
    function rowsChanged() {
      const open = before.windows;
      const stillOpen = (w) => open.some((o) => sameRect(o, w) && o.h === w.h);
      const reading = windowsToRead.filter(stillOpen);
      windowsToRead = [];
      if (closedDue) say(cut(focusNow()));
      else if (fieldDue && before.field) say(fieldLabel(before.field));
      closedDue = fieldDue = false;
      afterClose.forEach(say);
      afterClose = [];
      for (const w of reading) {
        const over = open.slice(open.findIndex((o) => sameRect(o, w) && o.h === w.h) + 1);
        const rows = rowsIn(w, over);
        seen.set(placeOf(w), rowsIn(w, []));
        say(sentences(rows.filter((r) => r.columns.length).map(plain)));
      }
      if (!reading.length && open.length) windowNews(open[open.length - 1]);
      previousField = before.field;
      const line = region.splashShown() ? "" : readable(region.rows()[MESSAGE_ROW] || "");
      if (line !== message && line) say(line);
      message = line;
    }
    return {places, rowsChanged, say};
  }

  // The line under the screen takes more lines on a narrow screen when its notices show: the
  // screen's room is what the footer leaves.
  function footerRoom() {
    const footer = document.querySelector("footer");
    if (!window.ResizeObserver) return;
    new ResizeObserver(() => {
      const wrapped = getComputedStyle(footer).flexWrap === "wrap";
      document.documentElement.style.setProperty(
        "--foot", wrapped ? footer.offsetHeight + "px" : "");
    }).observe(footer);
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
