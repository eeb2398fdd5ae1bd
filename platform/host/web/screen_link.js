// SPDX-License-Identifier: MIT
// Links to veldran's screens on the page, beside page.js. Before the program starts it picks the
// link to open and gives it to the program as `--open LINK`: the URL's fragment first, else, when
// the page is reloaded or brought back by the history (the navigation's type), the journey this
// tab kept (so F5, or a phone that discarded the tab, comes back to the same screen), else none:
// a new navigation to the plain address starts afresh at the splash and forgets the kept
// journey. The fragment is then taken off the address, so that a reload comes back to where the
// journey went on to, and a new fragment (hashchange) opens afresh. The
// "Link to this screen" control asks the program for the link and offers it through the
// device's share sheet, else the clipboard, and always in a field. A link is only ever data: it
// is handed to the program as text and never put into the page as markup or sent anywhere.
"use strict";

const veldranLinks = (() => {
  const KEPT = "veldran-journey";      // this tab's journey, in its recorded form
  const NOTE = "veldran-link-note";    // a sentence for the status line after a reload
  const byId = (id) => document.getElementById(id);
  const statusLine = byId("status");
  const bar = byId("link-bar");
  const field = byId("link-field");

  function storage() {
    try {
      return window.sessionStorage;
    } catch (e) {
      return null;  // storage refused: the page works, without coming back after a reload
    }
  }
  // The line that shows the link takes its room from the screen's while it shows.
  function showBar(shown) {
    bar.hidden = !shown;
    document.documentElement.classList.toggle("link-shown", shown);
  }

  // The status line may be cut short on a narrow screen; its title holds the whole sentence.
  function say(sentence) {
    statusLine.textContent = sentence;
    statusLine.title = sentence;
  }

  // Whether this load brings the tab's page back (a reload, the history's back or forward, a
  // discarded tab shown again) rather than opening it anew.
  function cameBack() {
    const entry = performance.getEntriesByType("navigation")[0];
    return document.wasDiscarded === true ||
        (entry !== undefined && (entry.type === "reload" || entry.type === "back_forward"));
  }

  // The link to open.
  const store = storage();
  const note = store && store.getItem(NOTE);
  if (store) store.removeItem(NOTE);
  let link = "";
  if (location.hash.length > 1) {
    link = location.hash;
    history.replaceState(history.state, "", location.pathname + location.search);
    // Kept at once, so that a reload before the first step still comes back to it.
    try {
      if (store) store.setItem(KEPT, link.slice(1));
    } catch (e) {
      // A full storage keeps the journey from before.
    }
  } else if (store && cameBack()) {
    if (store.getItem(KEPT)) link = "#" + store.getItem(KEPT);
  } else if (store) {
    // A new navigation to the plain address (typed, a bookmark, a link) starts afresh at the
    // splash, and so does a reload of it from there.
    store.removeItem(KEPT);
  }
  if (link) Module.arguments = ["--open", link];
  if (note) say(note);

  // Until the program has replayed the link, its end means the link ends the program: the page
  // starts again at the splash and says so.
  let replaying = link !== "";
  Module.veldranReplayDone = () => {
    replaying = false;
  };
  // A link refused before its replay began leaves the program at the splash; one refused midway
  // (a key of its journey not taken) starts the page again at the splash, with the sentence.
  Module.veldranLinkRefused = (sentence, midway) => {
    replaying = false;
    forget();
    if (midway) {
      restartAtSplash(sentence);
      return;
    }
    say(sentence);
  };

  let storeTimer = null;
  function keepJourney() {
    storeTimer = null;
    if (!store || !Module.veldranJourney) return;
    const code = Module.veldranJourney();
    try {
      if (code) store.setItem(KEPT, code);
      else store.removeItem(KEPT);
    } catch (e) {
      // A full storage keeps the journey from before.
    }
  }
  Module.veldranJourneyStep = () => {
    if (storeTimer === null) storeTimer = setTimeout(keepJourney, 200);
  };
  // A tab going to the background may be discarded before the timer runs.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden" && storeTimer !== null) {
      clearTimeout(storeTimer);
      keepJourney();
    }
  });

  function forget() {
    clearTimeout(storeTimer);
    storeTimer = null;
    if (store) store.removeItem(KEPT);
  }

  // Called by page.js when the program has ended: true when that was the link's doing, and the
  // page starts again at the splash with the sentence.
  let ended = false;
  function programEnded() {
    ended = true;
    forget();
    if (!replaying) return false;
    restartAtSplash("The link was not followed: its journey ends the program.");
    return true;
  }

  function restartAtSplash(sentence) {
    if (store) {
      try {
        store.setItem(NOTE, sentence);
      } catch (e) {
        // A full storage: the page starts again without the sentence.
      }
    }
    location.reload();
  }

  // A new fragment opens its link from a fresh start.
  window.addEventListener("hashchange", () => {
    if (location.hash.length > 1) {
      forget();
      location.reload();
    }
  });

  function pageAddress(fragment) {
    return location.href.replace(/#.*$/, "") + fragment;
  }

  // The "Link to this screen" control.
  async function offer() {
    if (ended) {
      showBar(false);
      say("veldran has ended: start it again to link one of its screens.");
      return;
    }
    if (!Module.veldranScreenLink) return;
    const answer = Module.veldranScreenLink();
    if (!answer.startsWith("#")) {
      showBar(false);
      say(answer.slice(1));
      return;
    }
    const url = pageAddress(answer);
    field.value = url;
    showBar(true);
    field.select();
    if (navigator.share) {
      try {
        await navigator.share({title: document.title, url});
        say("The link to this screen is shared; it is also in the field.");
        return;
      } catch (e) {
        if (e && e.name === "AbortError") {
          say("The link to this screen is in the field, to copy.");
          return;
        }
      }
    }
    try {
      await navigator.clipboard.writeText(url);
      say("The link to this screen is copied; it is also in the field.");
    } catch (e) {
      say("The link to this screen is in the field, to copy.");
    }
  }
  for (const button of document.querySelectorAll("[data-action=link]")) {
    button.addEventListener("click", offer);
  }
  byId("link-close").addEventListener("click", () => {
    showBar(false);
    byId("screen").focus();
  });

  return {offer, forget, programEnded};
})();
