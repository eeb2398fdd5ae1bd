// SPDX-License-Identifier: MIT
// The calculator at the top of every atlas page: at each key it shows the value of the word so
// far letter by letter, then every name, word and kept word of that value, and those of the
// nearest values below and above that have any. The field takes what the program's word buffer
// takes, and no more.
(function () {
  'use strict';

  const study = window.atlasStudy;

  function item(link, text, what) {
    const li = document.createElement('li');
    const a = document.createElement('a');
    a.href = link;
    a.textContent = text;
    const span = document.createElement('span');
    span.className = 'what';
    span.textContent = ' ' + what;
    li.append(a, span);
    return li;
  }

  // The kept words by value.
  function keptByValue() {
    const kept = new Map();
    study.kept().forEach(function (record) {
      const value = study.valueOf(record.word);
      if (!kept.has(value)) kept.set(value, []);
      kept.get(value).push(record);
    });
    return kept;
  }

  function count(n, one, many) {
    return n + ' ' + (n === 1 ? one : many);
  }

  // What `value` holds, as a heading and a list; null when it holds nothing.
  function holdings(value, kept) {
    const entry = study.byValue.get(value) || {names: [], words: []};
    const mine = kept.get(value) || [];
    const list = document.createElement('ul');
    entry.names.forEach(function (n) {
      list.append(item(n[0] + '#' + n[1], n[4], n[3] + ', ' + n[2]));
    });
    entry.words.forEach(function (w) {
      list.append(item('values.html#value-' + value, w[0], w[1]));
    });
    mine.forEach(function (r) {
      const li = item('kept.html', r.word, 'kept by you' + (r.note ? ': ' + r.note : ''));
      li.className = 'kept-word';
      list.append(li);
    });
    const parts = [];
    if (entry.names.length) parts.push(count(entry.names.length, 'name', 'names'));
    if (entry.words.length) parts.push(count(entry.words.length, 'word', 'words'));
    if (mine.length) parts.push(count(mine.length, 'kept word', 'kept words'));
    if (!parts.length) return null;
    return {summary: parts.join(', '), list: list};
  }

  function nearest(value, kept) {
    const values = new Set(study.byValue.keys());
    kept.forEach(function (_, v) { values.add(v); });
    let below = null;
    let above = null;
    values.forEach(function (v) {
      if (v < value && (below === null || v > below)) below = v;
      if (v > value && (above === null || v < above)) above = v;
    });
    return {below: below, above: above};
  }

  function setUp() {
    const header = document.querySelector('header.site');
    if (!header || !study) return;
    const form = document.createElement('form');
    form.className = 'calculator';
    const label = document.createElement('label');
    label.htmlFor = 'atlas-calculator';
    label.textContent = 'Calculate a word\u2019s value:';
    const input = document.createElement('input');
    input.type = 'text';
    input.id = 'atlas-calculator';
    input.maxLength = window.atlasLetters.wordCharacters;
    input.autocomplete = 'off';
    input.spellcheck = false;
    const keepButton = document.createElement('button');
    keepButton.type = 'button';
    keepButton.className = 'keep';
    keepButton.textContent = 'Keep';
    const compareButton = document.createElement('button');
    compareButton.type = 'button';
    compareButton.className = 'compare';
    compareButton.textContent = 'Compare';
    const sum = document.createElement('p');
    sum.className = 'sum';
    sum.setAttribute('aria-live', 'polite');
    const said = document.createElement('p');
    said.className = 'said';
    said.setAttribute('role', 'status');
    const results = document.createElement('div');
    results.className = 'calculated';
    form.append(label, input, keepButton, compareButton, sum, said, results);
    header.append(form);

    function show() {
      // A pasted text longer than the field is cut to it, as the field cuts typing.
      if (input.value.length > input.maxLength) input.value = study.clipped(input.value);
      results.replaceChildren();
      if (input.value === '') {
        sum.textContent = '';
        return;
      }
      const value = study.valueOf(input.value);
      const kept = keptByValue();
      const here = holdings(value, kept);
      let heard = study.breakdown(input.value) + '. ';
      if (here) {
        heard += value + ' holds ' + here.summary + '.';
        const heading = document.createElement('p');
        heading.textContent = 'Of the value ' + value + ':';
        results.append(heading, here.list);
      } else {
        heard += 'No name or word has the value ' + value + '.';
      }
      const near = nearest(value, kept);
      [['below', near.below], ['above', near.above]].forEach(function ([side, v]) {
        if (v === null) return;
        const there = holdings(v, kept);
        const heading = document.createElement('p');
        heading.className = 'nearest';
        heading.append('Nearest value ' + side + ': ');
        const link = document.createElement('a');
        link.href = 'values.html#value-' + v;
        link.textContent = String(v);
        heading.append(link, ' (' + there.summary + ')');
        results.append(heading, there.list);
      });
      sum.textContent = heard;
    }

    input.addEventListener('input', show);
    study.onChange(show);
    keepButton.addEventListener('click', function () {
      if (input.value.trim() === '') {
        said.textContent = 'Type a word to keep first.';
        return;
      }
      study.askNote(input.value, keepButton, function (sentence) { said.textContent = sentence; });
    });
    compareButton.addEventListener('click', function () {
      if (input.value.trim() === '') {
        said.textContent = 'Type a word to compare first.';
        return;
      }
      const words = study.compared();
      words.push(input.value.trim());
      study.setCompared(words);
      location.href = study.comparisonAddress(words);
    });
    form.addEventListener('submit', function (event) { event.preventDefault(); });
  }

  document.addEventListener('DOMContentLoaded', setUp);
})();
