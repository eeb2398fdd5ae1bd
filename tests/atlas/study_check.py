#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The atlas's study pieces in headless Chromium, opened from file:// as a reader opens it:

  calculator  200 words drawn with a fixed seed (letters of both cases, digits, blanks, up to 63
              characters, and a few longer, which the field cuts to the word buffer's 63) give
              the program's own value (WORD_VALUES runs the program's word value on them); five
              typed key by key show the sum so far at each key and the line letter by letter;
              a value's names and words, and the nearest values below and above that have any
  compare     a comparison made on the page, with two equal sums marked, opened from its address
              in a fresh browser shows the same table; "Compare" beside a word adds it
  keeping     20 words kept in one tab stay after a reload; one removed in a second tab is gone
              from the first; words kept in both tabs are all kept; export, clear and import
              (CSV and the dictionary's lines) give back the same words; an import with a bad
              line changes nothing and names it; a wrong value is said; a full store says so
              and loses nothing; a word that breaks a line rule, or comes past the room, is kept
              in the atlas only with its sentence; kept words stand under their values
  axe, phone  axe-core finds no violation on the study pages and the concordance, and at 320 px
              none of them scrolls sideways

Needs what browser_check.py needs. Usage: study_check.py ATLAS_DIR WORD_VALUES
Exit status 0 when all is well, 1 otherwise."""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from browser_page import open_browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

AXE = os.path.join(HERE, "..", "page", "node_modules", "axe-core", "axe.min.js")
WORD_CHARACTERS = 63

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def program_values(word_values, words):
    """The program's value of each word."""
    out = subprocess.run([word_values], input="\n".join(words) + "\n", capture_output=True,
                         text=True, check=True).stdout.split()
    return [int(v) for v in out]


def url(atlas, page):
    return "file://" + os.path.join(atlas, page)


_CALCULATE = """
const input = document.getElementById('atlas-calculator');
input.value = arguments[0];
input.dispatchEvent(new Event('input'));
return [input.value, document.querySelector('.calculator .sum').textContent];
"""


def shown_sum(text):
    """The sum a calculator line shows: the number after its '= '."""
    return int(text.split(" = ", 1)[1].split(";")[0].split(".")[0])


def check_calculator(driver, atlas, word_values):
    rng = random.Random(36)
    alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789  "
    words = []
    for i in range(200):
        length = rng.randint(1, WORD_CHARACTERS) if i % 40 else rng.randint(64, 90)
        word = "".join(rng.choice(alphabet) for _ in range(length))
        words.append(word if word.strip() else "x" + word)
    expected = program_values(word_values, words)
    driver.get(url(atlas, "index.html"))
    for word, value in zip(words, expected):
        field, line = driver.execute_script(_CALCULATE, word)
        if field != word[:WORD_CHARACTERS]:
            fail("calculator: the field holds %d characters of %r" % (len(field), word))
        if shown_sum(line) != value:
            fail("calculator: %r sums to %s, the program's value is %d" % (word, line, value))

    # Five typed key by key: the sum so far at each key, and the line letter by letter.
    letters = sorted(set(alphabet))
    letter_value = dict(zip(letters, program_values(word_values, letters)))
    field = driver.find_element(By.ID, "atlas-calculator")
    for word in ["HCOMA", "hCoMa 7", "bitom nanta", "Q9 z", words[1]]:
        driver.execute_script("arguments[0].value = ''", field)
        prefixes = [word[:k] for k in range(1, len(word) + 1)]
        sums = program_values(word_values, prefixes)
        for prefix, value in zip(prefixes, sums):
            field.send_keys(prefix[-1])
            line = driver.execute_script(
                "return document.querySelector('.calculator .sum').textContent")
            if shown_sum(line) != value:
                fail("calculator: after the keys %r it shows %r, not %d" % (prefix, line, value))
                break
        counted = [c + " " + str(letter_value[c]) for c in word if letter_value[c]]
        zero = sum(1 for c in word if not letter_value[c])
        want = " + ".join(counted) + " = " + str(sums[-1])
        if zero:
            want += "; %d character%s 0" % (zero, " counts" if zero == 1 else "s count")
        if not line.startswith(want + "."):
            fail("calculator: %r shows %r, not %r" % (word, line, want))

    # What a value holds, and the nearest values that hold any.
    data = driver.execute_script(
        "return [window.atlasNames.map(n => [n[4], n[5]]), window.atlasWords]")
    holders = {}
    for letters_, value in data[0]:
        holders.setdefault(value, []).append(letters_)
    for word, _, value in data[1]:
        holders.setdefault(value, []).append(word)
    values = sorted(holders)
    for word in ("HCOMA", "ZZZZZZZZZ"):
        value = program_values(word_values, [word])[0]
        driver.execute_script(_CALCULATE, word)
        shown = driver.execute_script("""
            const r = document.querySelector('.calculated');
            const lists = Array.from(r.querySelectorAll('ul'));
            return [Array.from(r.querySelectorAll('p.nearest a')).map(a => Number(a.textContent)),
                    lists.map(l => Array.from(l.querySelectorAll('li > a'))
                                         .map(a => a.textContent)),
                    document.querySelector('.calculator .sum').textContent];""")
        below = [v for v in values if v < value][-1:]
        above = [v for v in values if v > value][:1]
        if shown[0] != below + above:
            fail("calculator: %s (%d) shows the nearest values %s, not %s"
                 % (word, value, shown[0], below + above))
        lists = [holders[v] for v in ([value] if value in holders else []) + below + above]
        if [sorted(x) for x in shown[1]] != [sorted(x) for x in lists]:
            fail("calculator: %s (%d) lists %s, not %s" % (word, value, shown[1], lists))
        if value not in holders and "No name or word has the value" not in shown[2]:
            fail("calculator: %s (%d) does not say that nothing has its value" % (word, value))


_TABLE = """
return Array.from(document.querySelectorAll('table.side-by-side tbody tr')).map(
  r => [r.querySelector('th').textContent, r.querySelector('td.letter-values').textContent.trim(),
        r.querySelector('td.sum').textContent, r.classList.contains('equal')]);
"""


def check_compare(atlas):
    first = open_browser(1280, 900)
    try:
        first.get(url(atlas, "compare.html"))
        field = first.find_element(By.ID, "compare-word")
        for word in ("HCOMA", "ab", "BA", "Iad 7"):
            field.send_keys(word + "\n")
        table = first.execute_script(_TABLE)
        address = first.current_url
        # "Compare" beside a word of the concordance adds it to this tab's comparison.
        first.get(url(atlas, "values.html"))
        button = first.find_element(By.CSS_SELECTOR, "li.word .compare")
        word = button.find_element(By.XPATH, "ancestor::li").get_attribute("data-word")
        button.click()
        first.find_element(By.CSS_SELECTOR, "li.word .said a").click()
        added = first.execute_script(_TABLE)
    finally:
        first.quit()
    want = [["HCOMA", "H 1 C 300 O 30 M 90 A 6", "427", False], ["ab", "a 6 b 5", "11", True],
            ["BA", "B 5 A 6", "11", True], ["Iad 7", "I 60 a 6 d 4 \u2423 0 7 0", "70", False]]
    if table != want:
        fail("compare: the table is %s, not %s" % (table, want))
    if [r[0] for r in added] != [r[0] for r in want] + [word]:
        fail("compare: adding %s from the concordance gives %s" % (word, [r[0] for r in added]))
    fresh = open_browser(1280, 900)
    try:
        fresh.get(address)
        if fresh.execute_script(_TABLE) != table:
            fail("compare: %s in a fresh browser shows %s"
                 % (address, fresh.execute_script(_TABLE)))
    finally:
        fresh.quit()


_KEPT = """
return Array.from(document.querySelectorAll('table.kept-table tbody tr')).map(
  r => [r.dataset.word, r.cells[1].textContent, r.cells[2].textContent, r.cells[3].className,
        r.cells[3].textContent]);
"""


def kept_rows(driver):
    return driver.execute_script(_KEPT)


def keep_by_calculator(driver, word, note):
    field = driver.find_element(By.ID, "atlas-calculator")
    driver.execute_script("arguments[0].value = ''", field)
    field.send_keys(word)
    driver.find_element(By.CSS_SELECTOR, ".calculator button.keep").click()
    driver.switch_to.active_element.send_keys(note + "\n")
    return driver.execute_script("return document.querySelector('.calculator .said').textContent")


def exported(driver):
    """The two exports' texts, read from their links."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const links = Array.from(document.querySelectorAll('.kept-export a'));
        Promise.all(links.map(a => fetch(a.href).then(r => r.text()))).then(done);""")


def import_file(driver, scratch, name, text):
    path = os.path.join(scratch, name)
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write(text)
    driver.find_element(By.ID, "kept-import").send_keys(path)
    driver.execute_async_script("setTimeout(arguments[arguments.length - 1], 300)")
    return driver.execute_script("return document.querySelector('.import-status').textContent")


def check_keeping(driver, atlas, scratch):
    driver.get(url(atlas, "kept.html"))
    driver.execute_script("localStorage.clear()")
    rng = random.Random(3636)
    words = sorted({"".join(rng.choice("ABCDEFGHILMNOPRSTUVZ") for _ in range(rng.randint(2, 9)))
                    for _ in range(30)})[:20]
    notes = {w: ("note %d" % i if i % 3 else "") for i, w in enumerate(words)}
    driver.get(url(atlas, "index.html"))
    for word in words:
        said = keep_by_calculator(driver, word, notes[word])
        if not said.startswith(word + " is kept"):
            fail("keeping: keeping %s says %r" % (word, said))
    driver.get(url(atlas, "kept.html"))
    driver.refresh()
    rows = kept_rows(driver)
    if [r[0] for r in rows] != words or [r[2] for r in rows] != [notes[w] for w in words]:
        fail("keeping: after a reload the kept words are %s" % [r[:3] for r in rows])
    first = driver.current_window_handle
    driver.switch_to.new_window("tab")
    driver.get(url(atlas, "kept.html"))
    gone = words[5]
    driver.find_element(By.CSS_SELECTOR, "button[aria-label='Remove %s']" % gone).click()
    second = driver.current_window_handle
    driver.switch_to.window(first)
    driver.execute_async_script("setTimeout(arguments[arguments.length - 1], 200)")
    words.remove(gone)
    if [r[0] for r in kept_rows(driver)] != words:
        fail("keeping: %s removed in a second tab still shows in the first" % gone)
    # Both tabs keep a word, each on a page loaded before the other's word was kept.
    driver.execute_script("atlasStudy.keep('ZAZA', 'first tab')")
    driver.switch_to.window(second)
    driver.execute_script("atlasStudy.keep('ZOZO', 'second tab')")
    for handle in (first, second):
        driver.switch_to.window(handle)
        driver.execute_async_script("setTimeout(arguments[arguments.length - 1], 200)")
        both = [r[0] for r in kept_rows(driver)]
        if "ZAZA" not in both or "ZOZO" not in both:
            fail("keeping: words kept in two tabs at once: one tab shows %s" % both[-3:])
    driver.execute_script("atlasStudy.remove('ZAZA'); atlasStudy.remove('ZOZO')")
    driver.switch_to.window(second)
    driver.close()
    driver.switch_to.window(first)

    # Export, clear, import: the same 19 words, in either form.
    before = [r[:3] for r in kept_rows(driver)]
    csv, lines = exported(driver)
    for name, text in (("kept.csv", csv), ("kept.txt", lines)):
        driver.find_element(By.CSS_SELECTOR, "button.kept-clear").click()
        if kept_rows(driver):
            fail("keeping: removing every word leaves %d" % len(kept_rows(driver)))
        said = import_file(driver, scratch, name, text)
        after = [r[:3] for r in kept_rows(driver)]
        want = before if name.endswith(".csv") else [[w, v, n.upper()] for w, v, n in before]
        if after != want:
            fail("keeping: %s imported gives %s, not %s (%s)" % (name, after[:3], want[:3], said))
    # The words in the form of the dictionary's own lines.
    if lines.split("\r\n")[0] != "%s\t%s\t.%s" % (before[0][0], "*", before[0][1]):
        fail("keeping: the first exported line is %r" % lines.split("\r\n")[0])
    # A bad line: nothing changes and the line is named.
    count = len(kept_rows(driver))
    said = import_file(driver, scratch, "bad.csv", "word,note,value\nNEWONE,fine,0\nBAD,line\n")
    if "Line 3" not in said or "Nothing was imported" not in said or \
            len(kept_rows(driver)) != count:
        fail("keeping: an import with a bad line says %r and keeps %d words, not %d"
             % (said, len(kept_rows(driver)), count))
    said = import_file(driver, scratch, "value.txt", "HCOMA\t* OF WATER\t.12\n")
    row = [r for r in kept_rows(driver) if r[0] == "HCOMA"]
    if "12 is not the value of HCOMA" not in said or not row or row[0][1] != "427":
        fail("keeping: a wrong value imported says %r and keeps %s" % (said, row))

    # A full store: the sentence, and nothing kept before lost.
    count = len(kept_rows(driver))
    driver.execute_script("""
        let s = 'x'.repeat(1 << 20), i = 0;
        for (;;) {
          try { localStorage.setItem('filler-' + i, s); i++; }
          catch (e) { if (s.length < 8) break; s = s.slice(0, s.length / 2); }
        }""")
    driver.get(url(atlas, "index.html"))
    said = keep_by_calculator(driver, "FULLSTORE", "no room")
    driver.execute_script("""
        Object.keys(localStorage).filter(k => k.startsWith('filler-'))
          .forEach(k => localStorage.removeItem(k));""")
    driver.get(url(atlas, "kept.html"))
    if "full" not in said or len(kept_rows(driver)) != count or \
            "FULLSTORE" in [r[0] for r in kept_rows(driver)]:
        fail("keeping: a full store says %r and keeps %d words, not %d"
             % (said, len(kept_rows(driver)), count))

    # Line rules and the room: kept in the atlas only, with a sentence.
    driver.get(url(atlas, "index.html"))
    for word, note, reason in (("HCOMA7", "", "A to Z"), ("IADOIASMOMARS", "", "13 letters"),
                               ("ZIR", "i am.", "full stop"),
                               ("ZIRE", "a note that is too long", "has 25 characters")):
        said = keep_by_calculator(driver, word, note)
        if "Kept in the atlas only" not in said or reason not in said:
            fail("keeping: %s with %r says %r" % (word, note, said))
    driver.get(url(atlas, "kept.html"))
    room = driver.execute_script("""
        const before = atlasStudy.roomLeft();
        let n = 0;
        const past = () => atlasStudy.programLines().some(
          p => p.fault && p.record.word.startsWith('ROOM'));
        while (!past() && n < 1000) {
          atlasStudy.keep('ROOM' + 'ABCDEFGH'[n % 8] + 'ABCDEFGH'[(n >> 3) % 8] +
                          'ABCDEFGH'[n >> 6], 'TO FILL THE ROOM');
          n++;
        }
        return [before, n, atlasStudy.roomLeft()];""")
    rows = kept_rows(driver)
    past = [r for r in rows if r[0].startswith("ROOM") and r[3] == "atlas-only"]
    if room[2] < 0 or len(past) != 1 or "bytes" not in past[0][4]:
        fail("keeping: filling the room (%s) leaves %s past it" % (room, past))
    # Kept words stand under their value in the concordance, and in the calculator.
    driver.get(url(atlas, "values.html"))
    shown = driver.execute_script(
        "return Array.from(document.querySelectorAll('#value-427 li.kept-word'))"
        ".map(li => li.dataset.word)")
    # HCOMA7 is 427 too: a digit counts 0.
    if sorted(shown) != ["HCOMA", "HCOMA7"]:
        fail("keeping: the value 427 shows the kept words %s" % shown)
    line = driver.execute_script(_CALCULATE, "hcoma")[1]
    if "2 kept words" not in line:
        fail("keeping: the calculator says %r of the value of a kept word" % line)
    driver.execute_script("localStorage.clear()")


def check_axe_and_phone(driver, atlas):
    with open(AXE, encoding="utf-8") as source:
        axe = source.read()
    # A comparison with a long word as well, whose letters must wrap on a phone.
    pages = ["values.html", "compare.html#w=HCOMA&w=BITOM&w=NANTA&w=" + "IADOIASMOMAR" * 5,
             "kept.html"]
    setup = ("atlasStudy.keep('HCOMA', 'a note'); atlasStudy.keep('IADOIASMOMARS', '');"
             "const i = document.getElementById('atlas-calculator'); i.value = 'hcoma';"
             "i.dispatchEvent(new Event('input'));")
    for page in pages:
        driver.get(url(atlas, page))
        driver.execute_script(setup)
        driver.execute_script(axe)
        result = driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, {resultTypes: ['violations'], preload: false})"
            ".then(r => done(r.violations.map(v => v.id + ': ' + v.help + ' (' +"
            " v.nodes.length + ' places, e.g. ' + v.nodes[0].target.join(' ') + ')')))"
            ".catch(e => done(['axe failed: ' + e]));")
        for violation in result:
            fail("%s: axe: %s" % (page, violation))
    driver.execute_script("localStorage.clear()")
    phone = open_browser(320, 568, mobile=True)
    try:
        for page in pages + ["index.html"]:
            phone.get(url(atlas, page))
            phone.execute_script(setup.replace("'hcoma'", "'hcoma ' + 'x'.repeat(58)"))
            phone.execute_script("document.querySelector('li.word .keep, .calculator .keep')"
                                 ".click()")
            wide = phone.execute_script(
                "return [document.documentElement.scrollWidth, innerWidth]")
            if wide[0] > wide[1]:
                fail("320 px: %s is %d px wide" % (page, wide[0]))
        phone.execute_script("localStorage.clear()")
    finally:
        phone.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("atlas_dir")
    parser.add_argument("word_values")
    args = parser.parse_args()
    atlas = os.path.abspath(args.atlas_dir)
    if not os.path.exists(AXE):
        print("no axe-core: run tests/page/install_packages.sh")
        return 1
    driver = open_browser(1280, 900)
    driver.set_script_timeout(60)
    try:
        with tempfile.TemporaryDirectory() as scratch:
            check_calculator(driver, atlas, args.word_values)
            check_keeping(driver, atlas, scratch)
            check_axe_and_phone(driver, atlas)
        for entry in driver.get_log("browser"):
            if entry["level"] == "SEVERE":
                fail("the console says %s" % entry["message"])
    finally:
        driver.quit()
    check_compare(atlas)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("the atlas's calculator, comparison, kept words, accessibility and phone checks pass")
    return 0


if __name__ == "__main__":
    sys.exit(main())
