# SPDX-License-Identifier: MIT
"""Links mutated from recorded ones, with a fixed seed: the same list on every run and machine.
The recorded links are those of the tests' journeys (the driver's `link` step gives them), and
journeys whose clicks land while the program waits for a key alone (the splash, a dialog's
question), where every host drops them. Each mutation changes a recorded journey's steps (a step
left out, said twice, moved, another key or click put in, the end cut off) or a character of its
code, so that some still reach a screen and others are refused.

mutated_links(count, seed) gives (name, fragment) pairs; the fragment starts with '#'."""
import base64
import random

# The recorded links of the tests' journeys, as the driver's `link` step writes them.
RECORDED = [
    "v1.AQ0cAQASc2YC3B0AAwJAwAED",                                # a click on the menu bar's row
    "v1.AQ0cAQASZG4xMjEBDRx4eA",                                  # the dictionary's last page
    "v1.AQ0cAiQcAAMCJPwAAwJkLQMDMTU3AQ0ceA",                      # a number searched by mouse
    "v1.AQ0cAQASZHd6YWNhcgENHHh4",                                # a search by string
    "v1.eAEAEgEAOwEbAQEAUAEAOwENHAEAUAEAOwI8ZQMDAQBQAQA7ARsB",    # the help panels
    "v1.AQ0cAQASAQBI",                                            # keys only
    "v1.AQ0cAQAScwJU9QIDAkDAAQMCZH0EAwJcFAID",                    # one request, by mouse
    "v1.AQ0cAQAScwEbAQ",                                          # the tablet dialog closed
    "v1.AQ0cAQAScwLE9AIDAQAScwIM9QIDAQAScwJU9QIDAQAScwKk9QID",    # the tablets by click
    "v1.AQ0cAQAScwENHAEAEnMBAE0BDRwBABJzAQBNAQBNAQBNAQ0c",        # the tablets by keys
    "v1.AQ0cAQASc2UBABJzRgEAEnN3AQASc0E",                         # the tablets by letter
]

KEY, PRESS, RELEASE = "key", "press", "release"
WIDTH, HEIGHT = 640, 350


def decode(code):
    """The steps of the code after "v1.": ("key", word), ("press", x, y), ("release", x, y)."""
    data = base64.urlsafe_b64decode(code + "=" * (-len(code) % 4))
    steps, at, press = [], 0, (0, 0)
    while at < len(data):
        tag = data[at]
        if tag == 0x01:
            steps.append((KEY, data[at + 1] | data[at + 2] << 8))
            at += 3
        elif tag in (0x02, 0x04):
            packed = data[at + 1] | data[at + 2] << 8 | data[at + 3] << 16
            x, y = packed & 0x3FF, packed >> 10
            steps.append((PRESS if tag == 0x02 else RELEASE, x, y))
            if tag == 0x02:
                press = (x, y)
            at += 4
        elif tag == 0x03:
            steps.append((RELEASE,) + press)
            at += 1
        else:
            steps.append((KEY, ord(chr(tag)) | SCAN.get(chr(tag), 0) << 8))
            at += 1
    return steps


def encode(steps):
    out, press = bytearray(), None
    for step in steps:
        if step[0] == KEY:
            word = step[1]
            c = chr(word & 0xFF)
            if 0x20 <= word & 0xFF <= 0x7E and SCAN.get(c) == word >> 8:
                out.append(word & 0xFF)
            else:
                out += bytes([0x01, word & 0xFF, word >> 8])
        else:
            x, y = step[1], step[2]
            if step[0] == RELEASE and press == (x, y):
                out.append(0x03)
                continue
            packed = x | y << 10
            out += bytes([0x02 if step[0] == PRESS else 0x04, packed & 0xFF, packed >> 8 & 0xFF,
                          packed >> 16])
            if step[0] == PRESS:
                press = (x, y)
    return "v1." + base64.urlsafe_b64encode(bytes(out)).decode().rstrip("=")


# The scan codes of the US layout's printable characters, as the BIOS gives them.
_ROWS = [("1234567890-=", 0x02), ("qwertyuiop[]", 0x10), ("asdfghjkl;'`", 0x1E),
         ("\\zxcvbnm,./", 0x2B), ("!@#$%^&*()_+", 0x02), ("QWERTYUIOP{}", 0x10),
         ("ASDFGHJKL:\"~", 0x1E), ("|ZXCVBNM<>?", 0x2B)]
SCAN = {" ": 0x39}
for _chars, _first in _ROWS:
    for _i, _c in enumerate(_chars):
        SCAN[_c] = _first + _i

# Keys a mutation puts in: letters of the menus and dialogs, Enter, Esc, Tab, the arrows, Alt+E.
OTHER_KEYS = [0x1C0D, 0x011B, 0x0F09, 0x4800, 0x5000, 0x4B00, 0x4D00, 0x1200]
# Journeys whose clicks come while the program waits for a key alone.
KEY_WAIT_CLICKS = [
    [(PRESS, 320, 200), (RELEASE, 320, 200), (KEY, 0x1C0D)],            # clicks on the splash
    [(KEY, 0x1C0D), (KEY, 0x1200), (KEY, SCAN["e"] << 8 | ord("e")),    # "Exit program"'s
     (PRESS, 300, 180), (RELEASE, 300, 180), (KEY, 0x011B)],            # question, then Esc
]


def _key(rng):
    if rng.random() < 0.5:
        c = rng.choice("abcdefghijklmnopqrstuvwxyzADEHST0123456789 ")
        return (KEY, SCAN[c] << 8 | ord(c))
    return (KEY, rng.choice(OTHER_KEYS))


def _click(rng):
    x, y = rng.randrange(WIDTH), rng.randrange(HEIGHT)
    return [(PRESS, x, y), (RELEASE, x, y)]


def mutate(steps, rng):
    steps = list(steps)
    kind = rng.randrange(8)
    at = rng.randrange(len(steps) + 1)
    if kind == 0 and steps:                       # a step left out
        del steps[min(at, len(steps) - 1)]
    elif kind == 1 and steps:                     # a step said twice
        i = min(at, len(steps) - 1)
        steps.insert(i, steps[i])
    elif kind == 2 and len(steps) > 1:            # two steps changed round
        i = min(at, len(steps) - 2)
        steps[i], steps[i + 1] = steps[i + 1], steps[i]
    elif kind == 3:                               # another key put in
        steps.insert(at, _key(rng))
    elif kind == 4:                               # a click put in
        steps[at:at] = _click(rng)
    elif kind == 5:                               # a press alone, its release never coming
        steps.insert(at, _click(rng)[0])
    elif kind == 6 and steps:                     # the end cut off
        del steps[max(1, at):]
    else:                                         # keys typed at the end
        steps += [_key(rng) for _ in range(rng.randrange(1, 4))]
    return steps


def mutated_links(count, seed=34):
    rng = random.Random(seed)
    bases = [decode(code[3:]) for code in RECORDED] + KEY_WAIT_CLICKS
    out = []
    for n in range(count):
        base = rng.randrange(len(bases))
        if rng.random() < 0.1:
            # A character of the code changed: most are refused as unreadable.
            code = encode(bases[base])
            i = rng.randrange(3, len(code))
            code = code[:i] + rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                         "0123456789-_") + code[i + 1:]
        else:
            steps = bases[base]
            for _ in range(rng.randrange(1, 4)):
                steps = mutate(steps, rng)
            code = encode(steps)
        out.append(("mutation %d of journey %d" % (n, base), "#" + code))
    return out


# The garbled link: 3,000 bytes 0x02 (presses at one pixel, at the splash, which waits for a key
# alone), 4,004 characters.
GARBLED = "#v1." + base64.urlsafe_b64encode(bytes([2] * 3000)).decode().rstrip("=")

NOT_TAKEN = "the key of step %d of its journey is not taken where it comes."
# A sample of them that ./test opens on every host, with the sentence each is refused with (none
# when it is followed): mutations 0, 1, 7, 11, 28, 38, 43 and 59 of mutated_links(60), and the
# garbled link, whose presses the splash's wait for a key drops.
SAMPLE = [
    ("#v1.AQBLAQ0cAQAScwLE9AIDAQAScwIM9QIDAQAScwJU9QIDAQAScwKk9QID", ""),
    ("#v1.AQ0cAQASAlYWBGRuMTIxAQ0ceHg", NOT_TAKEN % 4),
    ("#v1.AQ0cAQASZQIs0QIDARsBAQAS", "its journey ends the program."),
    ("#v1.AkAhAwpBDRw", "its recorded journey cannot be read."),
    ("#v1.Ah8MBQMBDRwCJBwAAwIk_AADAmQtAwJkLQMxNTcBDRx4", NOT_TAKEN % 10),
    ("#v1.AQ0cAuwBAAEAEmUCLNECAwMBGwEBABI", NOT_TAKEN % 3),
    ("#v1.AQ0cAQAScwLE9AIDAuNAAQMBABJzAgz1AgMBABIBABJzAlT1AgMBABJzAto4AwKk9QID", ""),
    ("#v1.AkAhAwENHAMCfd0AArs4BQM", ""),
    (GARBLED, ""),
]

if __name__ == "__main__":
    for code in RECORDED:
        assert encode(decode(code[3:])) == code, code
    for name, link in mutated_links(20):
        print(name, link)
