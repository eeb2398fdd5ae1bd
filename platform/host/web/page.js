// SPDX-License-Identifier: MIT
// The page around veldran's screen: the runtime's Module (loading, the program's end and a
// button that starts it again), taps on the screen, the key strip with its sticky Alt, the field
// that raises a device's own keyboard, the region that holds the screen's text for screen
// readers, and the service worker that keeps the page for offline use. The web host calls
// Module.veldranScreenText and Module.veldranTakeStickyAlt, and gives Module.veldranKey and
// Module.veldranTap once the program runs.
"use strict";

const veldranPage = (() => {
  const byId = (id) => document.getElementById(id);
  const screen = byId("screen");
  const field = byId("keyboard-field");
  const altKey = byId("alt-key");
  const keyboardKey = byId("keyboard-key");
  const stripToggle = byId("strip-toggle");
  const statusLine = byId("status");
  const restart = byId("restart");
  const pictureText = byId("picture-text");
  const rowsBox = byId("screen-rows");

  // The region's 25 rows; only a row whose text changed is rewritten, so only it is announced.
  const rows = [];
  for (let i = 0; i < 25; ++i) rows.push(rowsBox.appendChild(document.createElement("div")));
  let shownPicture = "";

  // The text alternative of each shipped picture: file name, text, and the page that lists a
  // tablet's letters as text where the build has one.
  const pictureTexts = new Map();
  fetch("picture-texts.tsv")
    .then((r) => (r.ok ? r.text() : ""))
    .then((text) => {
      for (const line of text.split("\n")) {
        const [name, alternative, letters] = line.split("\t");
        if (!name || !alternative || name.startsWith("#")) continue;
        pictureTexts.set(name, letters
          ? `${alternative} Its letters can be read as text on the page ${letters} of the atlas.`
          : alternative);
      }
    })
    .catch(() => {});

  function screenText(text, pictureOn) {
    const lines = text === "" ? [] : text.split("\n");
    rows.forEach((row, i) => {
      const line = lines[i] || "";
      if (row.textContent !== line) row.textContent = line;
    });
    const name = pictureOn && Module.veldranPicture;
    const alternative = (name && pictureTexts.get(name)) || "";
    if (alternative !== shownPicture) {
      shownPicture = alternative;
      pictureText.textContent = alternative ? "Picture: " + alternative : "";
    }
  }

  // Sticky Alt: the next key typed goes with Alt, then Alt lets go.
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

  // The key strip. A press keeps the focus where it is (the screen, or the keyboard field while
  // the device's keyboard is up); the key acts on the click.
  const strip = byId("strip");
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

  // Taps: a left click where the finger lifts. Touching the screen never scrolls, zooms,
  // selects or opens a menu, and the browser makes no mouse events of it.
  let touchId = null;
  screen.addEventListener("touchstart", (e) => {
    e.preventDefault();
    if (touchId === null) touchId = e.changedTouches[0].identifier;
  }, {passive: false});
  screen.addEventListener("touchmove", (e) => e.preventDefault(), {passive: false});
  screen.addEventListener("touchend", (e) => {
    e.preventDefault();
    for (const touch of e.changedTouches) {
      if (touch.identifier !== touchId) continue;
      touchId = null;
      if (Module.veldranTap) Module.veldranTap(touch.clientX, touch.clientY);
    }
  }, {passive: false});
  screen.addEventListener("touchcancel", () => { touchId = null; });
  screen.addEventListener("contextmenu", (e) => e.preventDefault());

  // The page has nothing else that takes keys: a click beside the screen gives it the keyboard
  // back, unless the device's keyboard is up for the field.
  document.addEventListener("mousedown", (e) => {
    if (e.target === screen || e.target.closest("[data-keeps-focus]")) return;
    e.preventDefault();
    if (document.activeElement !== field) screen.focus();
  });

  // The strip shows by itself on touch screens; the footer's button shows or hides it anywhere.
  const touchScreen = matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  function showStrip(shown) {
    document.body.classList.toggle("strip-shown", shown);
    stripToggle.setAttribute("aria-pressed", shown ? "true" : "false");
  }
  stripToggle.addEventListener("click", () => {
    showStrip(!document.body.classList.contains("strip-shown"));
  });
  showStrip(touchScreen);

  restart.addEventListener("click", () => location.reload());

  // After one visit the page opens with no network.
  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    });
  }

  return {screenText, takeAlt, statusLine, restart, loading: byId("loading")};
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
};
