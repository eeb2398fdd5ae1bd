// SPDX-License-Identifier: MIT
// What the atlas's calculator, comparison and kept words share: a word's value letter by letter
// from the program's own letter table (letters.js), the names and words of every value
// (names.js, words.js), the student's kept words in the browser's store, a record a word, and
// whether each kept word can stand as a line of veldran's dictionary (the rules of letters.js).
(function () {
  'use strict';

  const letters = window.atlasLetters;
  if (!letters) return;

  // A character's value: the program's table for a byte; every character past the bytes is
  // more than one byte in any encoding, and the table gives 0 to each byte from 128 on.
  function letterValue(character) {
    const code = character.charCodeAt(0);
    return code < letters.values.length ? letters.values[code] : 0;
  }

  // The text the program's word buffer would hold of `text`.
  function clipped(text) {
    return text.slice(0, letters.wordCharacters);
  }

  function valueOf(text) {
    let sum = 0;
    for (const character of clipped(text)) sum += letterValue(character);
    return sum;
  }

  // "H 1 + C 300 + O 30 + M 90 + A 6 = 427": each character that counts, as typed, with its
  // value; the characters that count 0 (blanks, digits, marks) are said after the sum.
  function breakdown(text) {
    const counted = [];
    let zero = 0;
    for (const character of clipped(text)) {
      const value = letterValue(character);
      if (value > 0) counted.push(character + ' ' + value);
      else zero += 1;
    }
    let line = (counted.length ? counted.join(' + ') : 'no letter that counts') + ' = ' +
      valueOf(text);
    if (zero) line += '; ' + zero + (zero === 1 ? ' character counts' : ' characters count') +
      ' 0';
    return line;
  }

  // The names and words of every value, and the values in order.
  const byValue = new Map();
  function entryOf(value) {
    if (!byValue.has(value)) byValue.set(value, {names: [], words: []});
    return byValue.get(value);
  }
  (window.atlasNames || []).forEach(function (n) { entryOf(n[5]).names.push(n); });
  (window.atlasWords || []).forEach(function (w) { entryOf(w[2]).words.push(w); });

  // The kept words: one storage key a word, so that two tabs keeping two words never overwrite
  // each other, and the browser tells every other tab of each change.
  const PREFIX = 'veldran-atlas-kept:';
  const listeners = [];

  function keptList() {
    const list = [];
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      if (!key || !key.startsWith(PREFIX)) continue;
      try {
        const record = JSON.parse(localStorage.getItem(key));
        if (record && typeof record.word === 'string') {
          list.push({word: record.word, note: String(record.note || ''),
                     kept: Number(record.kept) || 0});
        }
      } catch (e) {
        // A record that is not ours is passed over.
      }
    }
    list.sort(function (a, b) {
      return a.kept - b.kept || (a.word < b.word ? -1 : a.word > b.word ? 1 : 0);
    });
    return list;
  }

  function changed() {
    listeners.forEach(function (listener) { listener(); });
  }

  window.addEventListener('storage', function (event) {
    if (event.key === null || event.key.startsWith(PREFIX)) changed();
  });

  const FULL = 'The browser\u2019s store for this atlas is full, so it was not kept; every ' +
    'word kept before is still kept. Export your words and remove some to make room.';

  // Keeps `word` with `note`; a word kept before keeps its place in the order. Returns the
  // sentence that says why not, or ''.
  function keep(word, note, quiet) {
    word = clipped(word.trim());
    if (word === '') return 'There is no word to keep.';
    const old = localStorage.getItem(PREFIX + word);
    let kept = Date.now();
    try {
      if (old) kept = Number(JSON.parse(old).kept) || kept;
    } catch (e) {
      // An unreadable old record is replaced.
    }
    try {
      localStorage.setItem(PREFIX + word, JSON.stringify({word: word, note: note || '',
                                                           kept: kept}));
    } catch (e) {
      return word + ': ' + FULL;
    }
    if (!quiet) changed();
    return '';
  }

  function remove(word) {
    localStorage.removeItem(PREFIX + word);
    changed();
  }

  function clearAll() {
    keptList().forEach(function (record) { localStorage.removeItem(PREFIX + record.word); });
    changed();
  }

  // Puts the store back as `before` (the list of a moment ago) after a failed import.
  function restore(before) {
    const words = new Set(before.map(function (r) { return r.word; }));
    keptList().forEach(function (r) {
      if (!words.has(r.word)) localStorage.removeItem(PREFIX + r.word);
    });
    before.forEach(function (r) {
      try {
        localStorage.setItem(PREFIX + r.word, JSON.stringify(r));
      } catch (e) {
        // The record was there before this import began, so its room is there.
      }
    });
  }

  // The kept word's line in veldran's dictionary: the word and the note in upper case, as the
  // dictionary spells its words, the note marked as the student's.
  const MARK = '*';
  function upper(text) {
    return text.replace(/[a-z]/g, function (c) { return c.toUpperCase(); });
  }
  function meaningOf(note) {
    const text = upper(note.trim());
    return text === '' ? MARK : MARK + ' ' + text;
  }
  function noteOfMeaning(meaning) {
    if (meaning === MARK) return '';
    return meaning.startsWith(MARK + ' ') ? meaning.slice(MARK.length + 1) : meaning;
  }
  function lineOf(record) {
    return upper(record.word) + letters.line.beforeMeaning + meaningOf(record.note) +
      letters.line.beforeValue + valueOf(record.word);
  }

  function describe(character) {
    const code = character.charCodeAt(0);
    if (character === '\t') return 'a TAB';
    if (character === ' ') return 'a blank';
    if (code < 0x20 || code === 0x7f) return 'a control character';
    if (code >= 0x80) return '\u201c' + character + '\u201d, which is not plain ASCII';
    return '\u201c' + character + '\u201d';
  }

  function firstRefused(text, allowed) {
    for (const character of text) {
      const code = character.charCodeAt(0);
      if (character.length > 1 || code >= allowed.length || !allowed[code]) return character;
    }
    return null;
  }

  // Why `record` cannot be a line of the dictionary, or '' (the room aside).
  function lineFault(record) {
    const rule = letters.line;
    const word = upper(record.word);
    const badWord = firstRefused(word, rule.wordBytes);
    if (badWord !== null) {
      return 'its word holds ' + describe(badWord) + ', and a word of the dictionary is ' +
        'letters A to Z alone';
    }
    if (word.length > rule.wordLetters) {
      return 'its word has ' + word.length + ' letters, and the dictionary window\u2019s word ' +
        'column holds ' + rule.wordLetters;
    }
    const meaning = meaningOf(record.note);
    const badNote = firstRefused(meaning, rule.meaningBytes);
    if (badNote !== null) {
      return 'its note holds ' + describe(badNote) + ', which cannot stand in a meaning of ' +
        'the dictionary (a full stop starts the line\u2019s number)';
    }
    if (meaning.length > rule.meaningCharacters) {
      return 'its note, marked as yours (\u201c' + meaning + '\u201d), has ' + meaning.length +
        ' characters, and the dictionary window\u2019s meaning column holds ' +
        rule.meaningCharacters;
    }
    return '';
  }

  // Every kept word with its line and whether it goes into veldran's dictionary: those that
  // obey the line rules, in the order they were kept, while the room lasts.
  function programLines(list) {
    let left = letters.line.roomBytes;
    return (list || keptList()).map(function (record) {
      const line = lineOf(record);
      let fault = lineFault(record);
      const cost = line.length + 1;
      if (!fault && cost > left) {
        fault = 'its line takes ' + cost + ' bytes and ' + left + ' of the ' +
          letters.line.roomBytes + ' the dictionary window leaves beside its own words are left';
      }
      if (!fault) left -= cost;
      return {record: record, line: line, fault: fault,
              sentence: fault ? 'Kept in the atlas only: ' + fault + '.' : ''};
    });
  }

  function roomLeft(list) {
    let left = letters.line.roomBytes;
    programLines(list).forEach(function (p) { if (!p.fault) left -= p.line.length + 1; });
    return left;
  }

  // A small form after `after` asking for a note, then keeping `word`; `done` is told the
  // sentence to say.
  function askNote(word, after, done) {
    const old = document.querySelector('form.keep-note');
    if (old) old.remove();
    const form = document.createElement('form');
    form.className = 'keep-note';
    const label = document.createElement('label');
    const id = 'keep-note-' + Math.random().toString(36).slice(2);
    label.htmlFor = id;
    label.textContent = 'Your note on ' + word + ':';
    const input = document.createElement('input');
    input.id = id;
    input.type = 'text';
    input.autocomplete = 'off';
    const ok = document.createElement('button');
    ok.type = 'submit';
    ok.textContent = 'Keep it';
    const cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.textContent = 'Cancel';
    form.append(label, input, ok, cancel);
    after.after(form);
    input.focus();
    cancel.addEventListener('click', function () { form.remove(); after.focus(); });
    form.addEventListener('keydown', function (event) {
      if (event.key === 'Escape') cancel.click();
    });
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      const fault = keep(word, input.value);
      form.remove();
      after.focus();
      if (fault) {
        done(fault);
        return;
      }
      const shown = programLines().find(function (p) { return p.record.word === word.trim(); });
      done(word.trim() + ' is kept, value ' + valueOf(word) + '.' +
           (shown && shown.fault ? ' ' + shown.sentence : ''));
    });
  }

  // The comparison of this tab: the words of the last comparison shown or added to.
  const COMPARED = 'veldran-atlas-compared';
  function compared() {
    try {
      const words = JSON.parse(sessionStorage.getItem(COMPARED) || '[]');
      return Array.isArray(words) ? words.filter(function (w) { return typeof w === 'string'; })
        : [];
    } catch (e) {
      return [];
    }
  }
  function setCompared(words) {
    try {
      sessionStorage.setItem(COMPARED, JSON.stringify(words));
    } catch (e) {
      // The address holds the comparison too.
    }
  }
  function comparisonAddress(words) {
    const params = new URLSearchParams();
    words.forEach(function (w) { params.append('w', w); });
    return 'compare.html#' + params.toString();
  }

  // "Keep" and "Compare" for `word`, with a line after them that says what was done.
  function actions(word) {
    const span = document.createElement('span');
    span.className = 'study-actions';
    const say = document.createElement('span');
    say.className = 'said';
    say.setAttribute('role', 'status');
    const keepButton = document.createElement('button');
    keepButton.type = 'button';
    keepButton.className = 'keep';
    keepButton.textContent = 'Keep';
    keepButton.setAttribute('aria-label', 'Keep ' + word);
    keepButton.addEventListener('click', function () {
      askNote(word, keepButton, function (sentence) { say.textContent = sentence; });
    });
    const compareButton = document.createElement('button');
    compareButton.type = 'button';
    compareButton.className = 'compare';
    compareButton.textContent = 'Compare';
    compareButton.setAttribute('aria-label', 'Compare ' + word);
    compareButton.addEventListener('click', function () {
      const words = compared();
      words.push(word);
      setCompared(words);
      say.replaceChildren(word + ' is added to the comparison of ' + words.length +
                          (words.length === 1 ? ' word: ' : ' words: '));
      const link = document.createElement('a');
      link.href = comparisonAddress(words);
      link.textContent = 'see them side by side';
      say.append(link);
    });
    span.append(keepButton, compareButton, say);
    return span;
  }

  window.atlasStudy = {
    letterValue: letterValue, clipped: clipped, valueOf: valueOf, breakdown: breakdown,
    byValue: byValue, kept: keptList, keep: keep, remove: remove, clearAll: clearAll,
    restore: restore, onChange: function (listener) { listeners.push(listener); },
    changed: changed, lineOf: lineOf, meaningOf: meaningOf, noteOfMeaning: noteOfMeaning,
    programLines: programLines, roomLeft: roomLeft, askNote: askNote, actions: actions,
    compared: compared, setCompared: setCompared, comparisonAddress: comparisonAddress,
    fullSentence: FULL,
  };
})();
