// SPDX-License-Identifier: MIT
// compare.html: words side by side, each with the value of every letter and its sum, the words
// of equal sums marked. The words stand in the page's address ("compare.html#w=HCOMA&w=BITOM"),
// so a comparison sent as a link opens on the same table anywhere; "Compare" on any other page
// adds to the comparison of its tab.
(function () {
  'use strict';

  const study = window.atlasStudy;

  function wordsOfAddress() {
    const params = new URLSearchParams(location.hash.slice(1));
    return params.getAll('w').map(function (w) { return study.clipped(w.trim()); })
      .filter(function (w) { return w !== ''; });
  }

  function cell(tag, text) {
    const c = document.createElement(tag);
    c.textContent = text;
    return c;
  }

  function table(words, redraw) {
    const sums = words.map(study.valueOf);
    const t = document.createElement('table');
    t.className = 'side-by-side';
    const caption = document.createElement('caption');
    caption.textContent = words.length + (words.length === 1 ? ' word' : ' words') +
      ' with their letters\u2019 values and their sums; equal sums are marked';
    const head = document.createElement('thead');
    const headRow = document.createElement('tr');
    ['Word', 'Letters and their values', 'Sum', 'Equal sums', 'Remove'].forEach(function (h) {
      const th = cell('th', h);
      th.scope = 'col';
      headRow.append(th);
    });
    head.append(headRow);
    const body = document.createElement('tbody');
    words.forEach(function (word, i) {
      const row = document.createElement('tr');
      const th = cell('th', word);
      th.scope = 'row';
      const letters = document.createElement('td');
      letters.className = 'letter-values';
      const list = document.createElement('span');
      for (const character of word) {
        const value = study.letterValue(character);
        // A blank is shown as the sign for one, so that it can be seen to count 0.
        const part = cell('span', (character === ' ' ? '\u2423' : character) + ' ' + value);
        part.className = value ? 'letter' : 'letter zero';
        list.append(part, ' ');
      }
      letters.append(list);
      const equal = words.filter(function (w, k) { return k !== i && sums[k] === sums[i]; });
      const sum = cell('td', String(sums[i]));
      sum.className = 'sum';
      const marks = cell('td', equal.length ? '= ' + equal.join(', ') : '');
      if (equal.length) row.classList.add('equal');
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = 'Remove';
      remove.setAttribute('aria-label', 'Remove ' + word);
      remove.addEventListener('click', function () {
        redraw(words.filter(function (_, k) { return k !== i; }));
      });
      const actions = document.createElement('td');
      actions.append(remove);
      row.append(th, letters, sum, marks, actions);
      body.append(row);
    });
    t.append(caption, head, body);
    return t;
  }

  function setUp() {
    const article = document.querySelector('article.compare');
    if (!article || !study) return;
    const form = article.querySelector('form.compare-add');
    const input = form.querySelector('input');
    const status = article.querySelector('.compare-status');
    const place = article.querySelector('.comparison');
    article.querySelector('.needs-script').hidden = true;
    form.hidden = false;
    input.maxLength = window.atlasLetters.wordCharacters;

    function draw(words, fromAddress) {
      study.setCompared(words);
      if (!fromAddress) {
        const address = study.comparisonAddress(words);
        history.replaceState(null, '', address.slice(address.indexOf('#')));
      }
      place.replaceChildren();
      if (!words.length) {
        status.textContent = 'No word is compared yet.';
        return;
      }
      place.append(table(words, function (next) { draw(next, false); }));
      const sums = words.map(study.valueOf);
      const equal = sums.filter(function (s, i) { return sums.indexOf(s) !== i ||
                                                   sums.lastIndexOf(s) !== i; }).length;
      status.textContent = words.length + (words.length === 1 ? ' word' : ' words') +
        ' side by side: ' + words.map(function (w, i) { return w + ' ' + sums[i]; }).join(', ') +
        (equal ? '. ' + equal + ' of them have equal sums.' : '. No two sums are equal.');
    }

    const fromAddress = wordsOfAddress();
    draw(location.hash.length > 1 ? fromAddress : study.compared(), location.hash.length > 1);
    window.addEventListener('hashchange', function () { draw(wordsOfAddress(), true); });
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      const word = study.clipped(input.value.trim());
      if (word === '') return;
      input.value = '';
      draw(study.compared().concat([word]), false);
    });
    article.querySelector('.compare-clear').addEventListener('click', function () {
      draw([], false);
    });
  }

  document.addEventListener('DOMContentLoaded', setUp);
})();
