#!/usr/bin/env python3
"""Usage: compare-answers.py FOLDER_A FOLDER_B [LINES]
Compares two folders of sweep answer logs (GAME_SWEEP_ANSWERS=FOLDER): each line
'FRAME KIND ARG => ANSWER'. Answers are compared as sets of key=value words (order free, as the
solvers read them). Prints the first differences per file; exit 1 when any differ.
The "black=" word of the state answer (how dark the screen's fade is) is left out: on a loaded
machine a fade's step can fall a frame apart."""
import sys, os
a, b = sys.argv[1], sys.argv[2]
limit = int(sys.argv[3]) if len(sys.argv) > 3 else 20
bad = False
def norm(line):
    head, _, ans = line.partition(' => ')
    words = sorted(w for w in ans.split() if '=' in w and not w.startswith('black='))
    return head, ' '.join(words)
for name in sorted(set(os.listdir(a)) | set(os.listdir(b))):
    pa, pb = os.path.join(a, name), os.path.join(b, name)
    if not os.path.exists(pa) or not os.path.exists(pb):
        print('only in one:', name); bad = True; continue
    la = open(pa).read().splitlines(); lb = open(pb).read().splitlines()
    shown = 0
    for i in range(max(len(la), len(lb))):
        x = norm(la[i]) if i < len(la) else ('<none>', '')
        y = norm(lb[i]) if i < len(lb) else ('<none>', '')
        if x != y:
            bad = True
            if shown < limit:
                print(f'{name}:{i+1}\n  A {x[0]} => {x[1][:600]}\n  B {y[0]} => {y[1][:600]}')
            shown += 1
            if x[0] != y[0]:
                print('  (the play itself departs here; later lines are not compared)')
                break
    if shown:
        print(f'{name}: {shown} differing lines (of {len(la)} / {len(lb)})')
print('answers differ' if bad else 'answers the same')
sys.exit(1 if bad else 0)
