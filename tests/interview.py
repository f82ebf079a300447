"""What the scripts that drive the real sf36 answer, and what each screen
and the results should tell: the worked example's answers, its scores, and
each screen's texts from the program's own survey (sf36_screen_texts)."""
import subprocess

# The worked example's answers, screen by screen.
ANSWERS = [2, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 2,
           2, 2, 4, 1, 3, 5, 6, 2, 3, 5, 4, 3, 4, 3, 4, 2, 4, 2]
EXPECTED = ["General Health (GH)          =  77", "Physical Functioning (PF)  =  95",
            "Role-Physical (RP)             =  100", "Role-Emotional (RE)          =  67",
            "Social Functioning (SF)      =  63", "Bodily Pain (BP)                  =  61",
            "Vitality (VT)                         =  60", "Mental Health (MH)           =  80"]


class Screen:
    def __init__(self, line):
        fields = line.split("\t")
        self.question, self.item, self.answers = fields[0], fields[1], fields[2:]


def screens(texts_program):
    output = subprocess.run([texts_program], check=True, capture_output=True, text=True).stdout
    return [Screen(line) for line in output.splitlines()]
