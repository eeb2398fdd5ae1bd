// SPDX-License-Identifier: MIT
// The student's kept words on the page, beside page.js and screen_link.js: the atlas beside the
// page keeps them in this origin's storage (atlas/study.js, which this page loads with
// atlas/letters.js), and before the program starts the page writes those that obey the
// dictionary's line rules after the shipped lines of the program's enocdic.txt, so that its Word
// and Number searches find them. The program and its file are unchanged; it reads the file once,
// at start, so a word kept later reaches it when it starts again, which the page offers.
//
// A recorded journey pages through the dictionary as it was when it was recorded. The page
// writes a mark of the kept lines into its address ("?kept=MARK", none when no word is written)
// and into the tab's storage beside the tab's journey. A recorded link, or the tab's journey on
// a reload, made without kept words runs without them; one whose mark is another than the mark
// of the lines the page would write now is not followed, and the status line says why. Named links (text=, number=, ...) need no mark: they open on whatever the
// dictionary holds.
"use strict";

const veldranKeptWords = (() => {
  const study = window.atlasStudy;
  const MARK = "veldran-journey-kept";  // the mark of the lines the tab's journey was made with
  const byId = (id) => document.getElementById(id);

  function storage() {
    try {
      return window.sessionStorage;
    } catch (e) {
      return null;
    }
  }

  // The lines to write, with their CR LF as the shipped file ends its lines.
  function keptText() {
    if (!study) return "";
    return study.programLines().filter((p) => !p.fault).map((p) => p.line + "\r\n").join("");
  }

  // A short mark of the text: its FNV-1a hash in hex, or "" for no text.
  function markOf(text) {
    if (text === "") return "";
    let hash = 0x811c9dc5;
    for (let i = 0; i < text.length; i++) {
      hash ^= text.charCodeAt(i);
      hash = Math.imul(hash, 0x01000193) >>> 0;
    }
    return hash.toString(16).padStart(8, "0");
  }

  let text = keptText();
  let mark = markOf(text);
  const store = storage();

  // The link the page opens, if it is a recorded journey: its mark, from the address for a
  // link followed, from the tab's storage for the tab's journey brought back. A journey made on
  // the shipped dictionary alone runs on it alone again; one made with other kept words than
  // the page has now cannot be replayed.
  const open = Module.arguments && Module.arguments[0] === "--open" ? Module.arguments[1] : "";
  if (open.startsWith("#v1.")) {
    const entry = performance.getEntriesByType("navigation")[0];
    const cameBack = document.wasDiscarded === true ||
        (entry !== undefined && (entry.type === "reload" || entry.type === "back_forward"));
    const linkMark = cameBack && store ? store.getItem(MARK) || ""
                                       : new URLSearchParams(location.search).get("kept") || "";
    if (linkMark === "" && mark !== "") {
      text = "";
      mark = "";
      byId("status").textContent = "This recorded journey was made without kept words: " +
          "veldran runs without yours until it starts again.";
    } else if (linkMark !== mark) {
      delete Module.arguments;
      const sentence = mark === ""
          ? "The recorded journey was not followed: it was made with kept words, and this " +
            "page has none, so the dictionary's searches would page differently."
          : "The recorded journey was not followed: it was made with other kept words than " +
            "this page has, so the dictionary's searches would page differently.";
      if (Module.veldranLinkRefused) Module.veldranLinkRefused(sentence);
    }
  }
  // From now on the tab's journey, and any link to this run's screens, is made with `mark`.
  try {
    if (store) store.setItem(MARK, mark);
  } catch (e) {
    // A full storage: the journey's old mark stays, and a reload may refuse the journey.
  }
  const params = new URLSearchParams(location.search);
  if (mark) params.set("kept", mark);
  else params.delete("kept");
  const search = params.toString();
  history.replaceState(history.state, "",
                       location.pathname + (search ? "?" + search : "") + location.hash);

  // Before the program's main: the kept lines after the shipped ones.
  const initialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = () => {
    if (text !== "") {
      const shipped = FS.readFile("enocdic.txt");
      const ends = shipped.length === 0 || shipped[shipped.length - 1] === 0x0A;
      const added = (ends ? "" : "\r\n") + text;
      const whole = new Uint8Array(shipped.length + added.length);
      whole.set(shipped);
      for (let i = 0; i < added.length; i++) whole[shipped.length + i] = added.charCodeAt(i);
      FS.writeFile("enocdic.txt", whole);
    }
    if (initialized) initialized();
  };

  // A word kept or removed in another tab: the program has the old lines until it starts again.
  const notice = byId("kept-notice");
  if (study && notice) {
    study.onChange(() => {
      notice.hidden = markOf(keptText()) === mark;
    });
    byId("kept-restart").addEventListener("click", () => location.reload());
  }

  return {mark, lines: text};
})();
