#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The tree's rule checks, each on a scratch copy: the layering check passes on the tree's own
sources and fails on an include its table does not allow; the licence check fails on a file of
code without its line, and the adder writes that line once, in the right place, and leaves data
files alone. Nothing is written into the source tree."""

import argparse
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None


def script(name):
    return os.path.join(SOURCE, "scripts", name)


def run(name, *args):
    return subprocess.run([sys.executable, script(name), *args], capture_output=True, text=True)


def load_layering():
    spec = importlib.util.spec_from_file_location("check_layering", script("check-layering.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


class LayeringCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The table and every C++ file of the tree, as they stand.
        cls.tree = tempfile.mkdtemp(prefix="layering-")
        layering = load_layering()
        for path in ["docs/ARCHITECTURE.md", *layering.source_files(SOURCE)]:
            os.makedirs(os.path.join(cls.tree, os.path.dirname(path)), exist_ok=True)
            shutil.copy(os.path.join(SOURCE, path), os.path.join(cls.tree, path))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tree)

    def check(self):
        return run("check-layering.py", "--root", self.tree)

    def test_the_tree_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_includes_outside_the_table_fail(self):
        cases = [
            # (scratch file, its include, what the fault names)
            ("platform/scratch_above.cpp", '#include "ui/menu_bar.h"',
             "platform/ may not include ui/"),
            ("platform/scratch_host.cpp", '#include "platform/host/sdl/sdl_host.h"',
             "platform/ may not include platform/host/sdl/"),
            ("tablet/scratch_shell.cpp", '#include "shell/main_loop.h"',
             "tablet/ may not include shell/"),
            ("ui/scratch_sdl.cpp", "#include <SDL.h>", "ui/ may not include <SDL.h>"),
            ("platform/host/web/scratch_zlib.cpp", "#include <zlib.h>",
             "platform/host/web/ may not include <zlib.h>"),
            ("dictsearch/scratch_ui.cpp", '#include "dictionary/dictionary_window.h"',
             "dictsearch/ may not include dictionary/dictionary_window.h"),
            ("newfolder/scratch.cpp", "#include <vector>", "its folder has no row"),
        ]
        for path, include, fault in cases:
            with self.subTest(path=path):
                result = self.check_with({path: include})
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(path, result.stderr)
                self.assertIn(fault, result.stderr)

    def test_pieces_that_include_each_other_fail(self):
        # A header and its source are one piece: a.h -> b.h -> a.cpp closes a circle.
        result = self.check_with({
            "ui/scratch_a.h": "#pragma once",
            "ui/scratch_a.cpp": '#include "ui/scratch_a.h"\n#include "ui/scratch_b.h"',
            "ui/scratch_b.h": '#include "ui/scratch_a.h"',
        })
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("round a circle: ui/scratch_a, ui/scratch_b", result.stderr)

    def check_with(self, files):
        for path, text in files.items():
            write(self.tree, path, text + "\n")
        try:
            return self.check()
        finally:
            for path in files:
                os.remove(os.path.join(self.tree, path))

    def test_allowed_arrows_pass(self):
        cases = [
            ("tablet/scratch_below.cpp",
             '#include "ui/menu_bar.h"\n#include "buffers/shared_buffers.h"'),
            ("platform/host/sdl/scratch_sdl.cpp", "#include <SDL.h>"),
            ("dictsearch/scratch_format.cpp", '#include "dictionary/line_scan.h"'),
            ("tests/ui/scratch_test.cpp", '#include "shell/main_loop.h"'),
        ]
        for path, include in cases:
            with self.subTest(path=path):
                result = self.check_with({path: include})
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_table_naming_a_folder_without_a_row_is_refused(self):
        table = os.path.join(self.tree, "docs/ARCHITECTURE.md")
        with open(table, encoding="utf-8") as f:
            text = f.read()
        try:
            with open(table, "w", encoding="utf-8") as f:
                f.write(text.replace("| `picture/` | `platform/`", "| `picture/` | `nowhere/`"))
            result = self.check()
        finally:
            with open(table, "w", encoding="utf-8") as f:
                f.write(text)
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertIn("nowhere/", result.stderr)


class LicenceLines(unittest.TestCase):
    FILES = {
        "lib/part.cpp": "#include <vector>\n",
        "lib/part.h": "// A part.\n#pragma once\n",
        "CMakeLists.txt": "add_library(part lib/part.cpp)\n",
        "tools/make.sh": "#!/usr/bin/env bash\nset -e\n",
        "tools/check": "#!/usr/bin/env python3\nprint(1)\n",
        "page/page.js": "'use strict';\n",
        "data/words.txt": "WORD\tGLOSS\n",
        "tests/journey.script": "# a comment\nkey Enter\n",
    }
    EXPECTED = {
        "lib/part.cpp": "// SPDX-License-Identifier: MIT\n#include <vector>\n",
        "lib/part.h": "// SPDX-License-Identifier: MIT\n// A part.\n#pragma once\n",
        "CMakeLists.txt": "# SPDX-License-Identifier: MIT\nadd_library(part lib/part.cpp)\n",
        "tools/make.sh": "#!/usr/bin/env bash\n# SPDX-License-Identifier: MIT\nset -e\n",
        "tools/check": "#!/usr/bin/env python3\n# SPDX-License-Identifier: MIT\nprint(1)\n",
        "page/page.js": "// SPDX-License-Identifier: MIT\n'use strict';\n",
        "data/words.txt": "WORD\tGLOSS\n",
        "tests/journey.script": "# a comment\nkey Enter\n",
    }

    def test_check_fails_and_the_adder_writes_each_line_once(self):
        with tempfile.TemporaryDirectory(prefix="spdx-") as root:
            for path, text in self.FILES.items():
                write(root, path, text)
            os.chmod(os.path.join(root, "tools/make.sh"), 0o755)

            result = run("spdx.py", "check", "--root", root)
            self.assertEqual(result.returncode, 1)
            for path in ("lib/part.cpp", "CMakeLists.txt", "tools/make.sh", "tools/check",
                         "page/page.js"):
                self.assertIn(path, result.stderr)
            self.assertNotIn("words.txt", result.stderr)
            self.assertNotIn("journey.script", result.stderr)

            for _ in range(2):
                self.assertEqual(run("spdx.py", "add", "--root", root).returncode, 0)
            for path, text in self.EXPECTED.items():
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    self.assertEqual(f.read(), text, path)
            self.assertTrue(os.access(os.path.join(root, "tools/make.sh"), os.X_OK))
            result = run("spdx.py", "check", "--root", root)
            self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    args, rest = parser.parse_known_args()
    SOURCE = os.path.abspath(args.source)
    unittest.main(argv=[sys.argv[0], *rest])
