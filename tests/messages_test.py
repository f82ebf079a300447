"""sf36-score's language, checked from outside: --help, a refusal, the
messages on standard error and the problems column under an English and a
Russian locale and with --language, each Russian text worked out here from
the catalogue by Python's own gettext (another reader of the .mo than the
program's), each English one from the program under LANG=C. The locale
ru_RU need not be generated: the catalogue follows the rule alone.
Usage: messages_test.py SF36_SCORE CATALOGUE SAMPLE [WINE...]
  (with WINE, the program is a Windows one, run by that command, and its
  Russian comes from Wine's locale, the user's interface language, which
  LC_ALL sets for Wine where ru_RU is not generated: LANG then is not)"""
import gettext
import os
import subprocess
import sys
import tempfile

program, catalogue, sample = sys.argv[1:4]
runner = sys.argv[4:]
with open(catalogue, "rb") as f:
    ru = gettext.GNUTranslations(f)
t = ru.gettext
failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}:\n  got      {got!r}\n  expected {expected!r}")


def run(arguments, environment, stdin=None):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    env.update(environment)
    done = subprocess.run(runner + [program] + arguments, env=env, capture_output=True,
                          stdin=subprocess.DEVNULL if stdin is None else stdin)
    told = done.stderr.decode()
    # bash, running Wine's script, warns of a locale not generated.
    told = "".join(line for line in told.splitlines(True) if not line.startswith("bash: warning: setlocale"))
    return done.returncode, done.stdout.decode(), told


ENGLISH = {"LANG": "C"}
RUSSIAN = {"LC_ALL": "ru_RU.UTF-8"} if runner else {"LANG": "ru_RU.UTF-8"}


def paragraphs(text):
    """--help's paragraphs, each its own message: the head with its blank
    line, each option (from a line of two blanks and a dash), then the exit
    status with the blank line before it."""
    parts = []
    for line in text.splitlines(True):
        if not parts or line.startswith("  -") or (line == "\n" and parts[-1].startswith("  -")):
            parts.append(line)
        else:
            parts[-1] += line
    return parts


def translated_help(text):
    parts = paragraphs(text)
    untranslated = [p for p in parts if t(p) == p]
    check("every paragraph of --help translated", untranslated, [])
    return "".join(t(p) for p in parts)


# --help: the English text, and in Russian each paragraph's translation.
status, help_en, _ = run(["--help"], ENGLISH)
check("--help under LANG=C", (status, help_en.startswith("Usage: sf36-score")), (0, True))
check(f"--help under {RUSSIAN}", run(["--help"], RUSSIAN), (0, translated_help(help_en), ""))
check(f"--help --language en under {RUSSIAN}", run(["--help", "--language", "en"], RUSSIAN)[1], help_en)

# A refusal, as two messages in one line.
refusal = "sf36-score: %s\n" % (t("%s (see sf36-score --help)") % (t("unknown option %s") % "--recrod"))
check("a refusal under LANG=C", run(["--recrod"], ENGLISH),
      (2, "", "sf36-score: unknown option --recrod (see sf36-score --help)\n"))
check(f"a refusal under {RUSSIAN}", run(["--recrod"], RUSSIAN), (2, "", refusal))
# Which variable sets the language, the first of LC_ALL, LC_MESSAGES and LANG
# that is set; LANGUAGE alone does not.
for environment, russian in [({"LC_ALL": "ru_RU.UTF-8", "LANG": "C"}, True),
                             ({"LC_ALL": "C", "LANG": "ru_RU.UTF-8"}, False),
                             ({"LC_MESSAGES": "ru_RU.UTF-8", "LANG": "C"}, True),
                             ({"LC_MESSAGES": "C.UTF-8", "LANG": "ru_RU.UTF-8"}, False),
                             ({"LANGUAGE": "ru", "LANG": "C"}, False),
                             ({"LANG": "ru_UA.UTF-8"}, True)]:
    if runner and "LC_ALL" not in environment:
        continue
    expected = refusal if russian else "sf36-score: unknown option --recrod (see sf36-score --help)\n"
    check(f"a refusal under {environment}", run(["--recrod"], environment)[2], expected)
# --language no longer needs --report, and sets the messages too.
check("a refusal with --language ru under LANG=C", run(["--language", "ru", "--recrod"], ENGLISH)[2], refusal)

# The sample's scores: the same bytes under both locales, the problems
# column in English; with --language ru in Russian, and only it changed.
status_en, scored_en, told_en = run([sample], ENGLISH)
status_ru, scored_ru, told_ru = run([sample], RUSSIAN)
check("the scores under both locales", (status_ru, scored_ru), (status_en, scored_en))
check("the problems column in English", scored_en.splitlines()[3].endswith(",Q1: '7' is not one of 1-5"), True)
invalid_ru = t("%s: %s is not one of 1-%s") % ("Q1", "'7'", "5")
nothing_ru = t("no item answered")
check("standard error under LANG=C", told_en,
      f"{sample}:4: Q1: '7' is not one of 1-5\n{sample}:5: no item answered\n")
check(f"standard error under {RUSSIAN}", told_ru, f"{sample}:4: {invalid_ru}\n{sample}:5: {nothing_ru}\n")
status, scored, told = run(["--language", "ru", sample], ENGLISH)
expected = scored_en.replace("Q1: '7' is not one of 1-5", invalid_ru).replace("no item answered", nothing_ru)
check("the scores with --language ru", (status, scored, told), (status_en, expected, told_ru))
check("the problems column translated", expected != scored_en, True)
status, scored, told = run(["--language", "en", sample], RUSSIAN)
check(f"the scores with --language en under {RUSSIAN}", (status, scored, told), (status_en, scored_en, told_en))

# A Windows-1251 file's problems column in Russian is in Windows-1251 too,
# as the cell it quotes; standard error in UTF-8 whatever the file's encoding.
with tempfile.TemporaryDirectory() as work:
    answers = os.path.join(work, "cp1251.csv")
    with open(answers, "wb") as f:
        f.write((",".join(f"Q{i}" for i in range(1, 37)) + "\n").encode())
        f.write(",".join(["да"] + ["1"] * 35).encode("cp1251") + b"\n")
    invalid = t("%s: %s is not one of 1-%s") % ("Q1", "'да'", "5")
    done = subprocess.run(runner + [program, "--language", "ru", answers], capture_output=True,
                          env=dict(os.environ, LANG="C", LC_ALL="", LC_MESSAGES=""))
    check("a Windows-1251 file's problems column", done.stdout.splitlines()[1].split(b",")[-1], invalid.encode("cp1251"))
    told = [line for line in done.stderr.decode().splitlines() if not line.startswith("bash: warning")]
    check("its problem on standard error", told, [f"{answers}:2: {invalid}"])

# The report's words follow the same rule.
with tempfile.TemporaryDirectory() as work:
    for environment, lang in [(ENGLISH, "en"), (RUSSIAN, "ru")]:
        report = os.path.join(work, "report.html")
        run(["-o", os.devnull if not runner else "NUL", "--report", report, sample], environment)
        with open(report, encoding="utf-8") as f:
            check(f"the report's language under {environment}", f'<html lang="{lang}">' in f.read(), True)

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
print("messages in both languages as the catalogue has them")
