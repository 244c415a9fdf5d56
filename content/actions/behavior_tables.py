#!/usr/bin/env python3
"""Writes the behaviour tables content/tables/PIPBEH.csv, Nibnib1..10.csv and
SOUND.csv from the design below. Run it after changing the design and commit
its output with it:  python3 content/actions/behavior_tables.py

A row is a list of weights on the brain's situation slots; the score of a row
is the hamster's character bias plus the sum of slot x weight. The design
relies on a few facts about the situation: exactly one "ahead" kind and one
"under" kind is set, and a facing slot is set only for an object (or ladder)
ahead or under. A condition is written as a veto (-VETO) on every kind that
breaks it, so a row scores above zero only when its action can be played.

What the scores are designed to do (parameters run 0..100):
- A base score per character: lively and free-spirited hamsters walk more,
  sleepy ones sleep and stand more, the gourmet eats more, timid and shy ones
  meet less, affectionate and gentle ones more, curious ones climb and sniff.
- Vetoes: no walking off the floor, into the other hamster, into rock, wood,
  a ladder's side or onto no footing; houses, the bottle and the sand bath are
  entered only from their front, a wheel or swing only along it (the room
  refuses a step in through a closed side, and the hamster would only stand
  where it chose to walk); climbing needs a ladder ahead that climbs the
  hamster's way, going down needs the way down the navigator reports; eating
  needs a tray with food under; play needs the play thing under, faced its way;
  meeting needs the meet flag (both hamsters look at the same cell).
- Drives that switch themselves off, so that a cage left running settles
  inside the range instead of at a bound: eating 240 - 3 x hunger (a full
  hamster, hunger above 80, does not eat); walking to a tray 180 - 3 x
  hunger; play 130 - 2 x motion; going to bed 160 + stress - health and
  falling asleep there 90 + stress - health + hunger, and a restful sleep
  that lowers stress only above stress 25; grooming gains a row in a cage
  dirtier than 30; the player's click or selection makes the hamster stand
  up and look (+400).
- Hunger sends a hamster after food: below hunger 70 (SATED) it roams more
  (60 - hunger on the walk ahead), leaves the house sooner (140 - hunger),
  falls asleep less readily and sleeps in shorter bouts; a fuller one the
  other way. The brain sees only its cell and the one ahead, so this is
  how a hungry hamster comes upon the tray.
- Sleep lasts: a hamster asleep sleeps on (100 + 70 x hunger, 5000 at
  hunger 70, against the hundred or two of waking up), so a fed hamster
  sleeps in bouts of about three minutes, a hungry one in short naps.
- Running lasts: a hamster running in the wheel runs on for the fun of it,
  whatever its need of exercise (700 against the hundred or so of
  stopping), so it runs in bouts of several runs, either way along the
  wheel; on the swing it sways on less (60).
- Small talk: standing, grooming, rearing and sniffing score low; turning
  scores very low where the way ahead is open and higher where it is shut
  (an edge, rock, wood, the side of a house, a ladder or a wheel) or the
  other hamster stands, since two hamsters meet only when both turn to the
  same empty cell; a hamster seldom lets such a meeting pass (900). In a
  furnished cage most ways ahead are shut, so even there turning weighs
  little against standing, sniffing and rearing: turning and grooming each
  stay near a tenth of the time, grooming a little more in a filthy cage
  (below sanitation 8).
- A stay row (stand) scores above zero in every entry, so a decision always
  has a safe choice; the ladder's top is the exception: its one row steps onto
  the landing (the cell over the ladder has no floor to stay on).
- Deltas close the care loop, one unit at a time since a hamster decides
  every second or two, and only where a drive is on, so a cage left running
  settles inside the range: eating +5 hunger (below hunger 80), play +1
  motion (below motion 65), a restful sleep -3 stress (above stress 25),
  nuzzling -1 stress, a tussle +1 motion; falling asleep, sleeping on,
  climbing, grooming, drinking and the rest change nothing. Hunger falls
  with the days only, health is the day's reckoning: a climb that cost a unit, some seven hundred climbs a day in a
  cage left running, kept its pair hungry nine tenths of the time beside an
  emptied tray.
- Pair tables: one per initiator character, flavouring how often a meeting
  nuzzles, tussles, sniffs or parts; rows are gated on both facings so the
  joint actions fit (face to face: nuzzle, box; at right angles: sniff to the
  side where the other stands); a male and a female get +60 on the friendly
  rows, two males +40 on the tussle, mothers keep their distance; a parting
  row that ends the meeting scores above zero in every facing and sex pairing.
"""

import os

VETO = 1000
# The hunger of a hamster kept fed: hungrier than this it goes to bed less
# readily and sleeps in shorter bouts, fuller the other way.
SATED = 70

# Facing 1 +y, 2 +x, 3 -y, 4 -x; an action's last digit d leaves facing
# AFTER_DIGIT[d].
AFTER_DIGIT = {1: 3, 2: 4, 3: 1, 4: 2}
DIGIT_OF = {f: d for d, f in AFTER_DIGIT.items()}
OPPOSITE = {1: 3, 2: 4, 3: 1, 4: 2}
LEFT = {1: 4, 2: 1, 3: 2, 4: 3}
RIGHT = {v: k for k, v in LEFT.items()}


def named(stem, facing):
    return f"{stem}-{DIGIT_OF[facing]}"


def meet_name(facing):
    return f"h-in{DIGIT_OF[facing]}"


# Situation slots.
SELECTED, CLICKED = 8, 9
SEX1, SEX0, SEX2 = 21, 22, 23
AHEAD = {"edge": 24, "play": 26, "ladder": 27, "house_a": 28, "house_b": 29,
         "bottle": 30, "tray": 31, "wood": 32, "rock": 33, "wc": 34,
         "no_footing": 73, "way_down": 74, "nothing": 76}
PARTNER_AHEAD = 25
UNDER = {"play": 37, "ladder": 38, "house_a": 39, "house_b": 40, "bottle": 41,
         "tray": 42, "wood": 44, "rock": 45, "wc": 46, "nothing": 78}
EMPTY_TRAY_UNDER = 43
MEET = 72
INTIMACY, HUNGER, MOTION, STRESS, HEALTH, P400, SANITATION = range(55, 62)
PARAMS = [INTIMACY, HUNGER, MOTION, STRESS, HEALTH, P400, SANITATION]


def ahead_facing(f):
    return 47 + f % 4


def under_facing(f):
    return 51 + f % 4


# Characters 1..10: gentle, lively, little gourmet, timid, curious,
# affectionate, sleepy, mischievous, shy, free spirit.
CHARACTERS = range(1, 11)


class Row:
    def __init__(self, name, stay, base, bias=None):
        self.name = name
        self.stay = stay
        self.w = {}
        self.deltas = [0] * 7
        bias = bias or {}
        self.char = [base + bias.get(c, 0) for c in CHARACTERS]

    def add(self, slot, weight):
        self.w[slot] = self.w.get(slot, 0) + weight
        return self

    def delta(self, slot, value):
        self.deltas[PARAMS.index(slot)] = value
        return self

    # Conditions.
    def ahead_only(self, kinds, bonus=0):
        for kind, slot in AHEAD.items():
            self.add(slot, bonus if kind in kinds else -VETO)
        return self

    def ahead_not(self, kinds):
        for kind in kinds:
            self.add(AHEAD[kind], -VETO)
        return self

    def only_facing(self, slots, facing_slot, kinds, facing, bonus):
        # The object must be of one of the kinds and have the facing, or one
        # of the tuple of facings. Its facing slot lights for any kind of
        # object, so the other kinds are vetoed twice over.
        facings = facing if isinstance(facing, tuple) else (facing,)
        for kind, slot in slots.items():
            self.add(slot, bonus - VETO if kind in kinds else -2 * VETO)
        for f in facings:
            self.add(facing_slot(f), VETO)
        return self

    def ahead_only_facing(self, kinds, facing, bonus=0):
        return self.only_facing(AHEAD, ahead_facing, kinds, facing, bonus)

    def under_only(self, kinds, bonus=0):
        for kind, slot in UNDER.items():
            self.add(slot, bonus if kind in kinds else -VETO)
        return self

    def under_not(self, kinds):
        for kind in kinds:
            self.add(UNDER[kind], -VETO)
        return self

    def under_only_facing(self, kinds, facing, bonus=0):
        return self.only_facing(UNDER, under_facing, kinds, facing, bonus)

    def no_partner_ahead(self):
        return self.add(PARTNER_AHEAD, -VETO)


# Where a plain walk may go: open floor and a food tray. Not off the floor,
# into a hamster, a ladder (climbed instead), a way down (gone down instead),
# solid wood and rock, the things entered only from their front, nor a wheel
# or swing, which is entered only along it, through one of its open sides.
WALK_TO = ["nothing", "tray"]
HOUSES = ["house_a", "house_b"]


def along(f):
    """The facings of a wheel or swing that a hamster facing f walks into
    through one of its open sides."""
    return (f, OPPOSITE[f])


def walk_row(name, base, bias=None):
    return Row(name, 0, base, bias).no_partner_ahead()


def common_rows(f):
    """Everything a hamster facing f may do next."""
    rows = []
    walk = named("walk", f)

    # The safe stay: always possible, always scored above zero.
    rows.append(Row(named("stand", f), 1, 25, {4: 10, 7: 15, 9: 10, 2: -10, 10: -10}))

    # Turning: more when the way ahead is shut.
    for turn, to in (("turnl", LEFT[f]), ("turnr", RIGHT[f])):
        r = Row(named(turn, to), 1, 2, {5: 3, 2: 3})
        for kind, extra in (("edge", 8), ("rock", 7), ("wood", 6), ("no_footing", 8),
                            ("house_a", 4), ("house_b", 4), ("bottle", 4), ("wc", 4),
                            ("ladder", 4), ("play", 3)):
            r.add(AHEAD[kind], extra)
        r.add(PARTNER_AHEAD, 15)
        r.add(UNDER["house_a"], 8).add(UNDER["house_b"], 8)
        rows.append(r)

    # Walking on, and on through a wheel or under a swing along it:
    # livelier hamsters wander more.
    wander = {2: 25, 5: 20, 10: 30, 7: -20, 4: -15, 9: -15}
    rows.append(walk_row(walk, 60, wander).ahead_only(WALK_TO).under_not(HOUSES))
    # A hungry hamster roams in search of food, the hungrier the more.
    rows.append(walk_row(walk, 60).ahead_only(WALK_TO).add(HUNGER, -1).under_not(HOUSES))
    rows.append(walk_row(walk, 60, wander).ahead_only_facing(["play"], along(f)).under_not(HOUSES))

    # Out of a house through its door (into a wheel or swing too, which the
    # room refuses from its side).
    r = walk_row(walk, 70 + SATED, {10: 20, 7: -20})
    r.under_only_facing(HOUSES, OPPOSITE[f]).ahead_only(WALK_TO + ["play"]).add(HUNGER, -1)
    rows.append(r)

    # To the food tray, the hungrier the keener (hunger is fullness).
    r = walk_row(walk, 10, {3: 40})
    r.ahead_only(["tray"], 170).add(HUNGER, -3).under_not(HOUSES)
    rows.append(r)

    # Into the wheel or swing, the less exercise the keener.
    r = walk_row(walk, 20, {2: 30, 8: 20, 7: -10})
    r.ahead_only_facing(["play"], along(f), 110).add(MOTION, -2).under_not(HOUSES)
    rows.append(r)

    # Into a house through its door: stress and poor health send it to bed.
    r = walk_row(walk, 5, {7: 40, 4: 20, 9: 25})
    r.ahead_only_facing(HOUSES, f, 100).add(STRESS, 1).add(HEALTH, -1).under_not(HOUSES)
    rows.append(r)

    # Up to the bottle's spout and into the sand bath, from their fronts.
    r = walk_row(walk, 35)
    r.ahead_only_facing(["bottle"], f).under_not(HOUSES)
    rows.append(r)
    r = walk_row(walk, 20)
    r.ahead_only_facing(["wc"], f).under_not(HOUSES)
    rows.append(r)

    # Up a ladder whose foot lies ahead and which climbs the same way.
    r = Row(named("h-up", f), 0, 20, {5: 30, 8: 30, 2: 15, 4: -20, 9: -15})
    r.ahead_only_facing(["ladder"], f).no_partner_ahead().under_not(HOUSES)
    rows.append(r)

    # Down the ladder ahead; at its foot the hamster turns round.
    r = Row(named("h-down", OPPOSITE[f]), 0, 90, {5: 20, 10: 20, 4: -15})
    r.ahead_only(["way_down"]).no_partner_ahead().under_not(HOUSES)
    rows.append(r)

    # Eating from a tray with food in it.
    r = Row(named("t-eat", f), 1, 20, {3: 30, 7: -5}).delta(HUNGER, 5)
    r.under_only(["tray"], 220).add(HUNGER, -3).add(EMPTY_TRAY_UNDER, -VETO)
    rows.append(r)

    # Drinking at the spout. The bottle's good shows in the day's health;
    # a unit a drink took a hamster in a filthy cage to full health by the
    # evening.
    r = Row(named("drink", f), 1, 60)
    r.under_only_facing(["bottle"], f)
    rows.append(r)

    # Sleeping curled up in a house.
    r = Row(named("sleep", f), 1, 60, {7: 50, 4: 15, 9: 15, 2: -15, 10: -10})
    r.under_only(HOUSES, 100 - SATED).add(STRESS, 1).add(HEALTH, -1).add(HUNGER, 1)
    rows.append(r)
    # A restful sleep, only for a stressed hamster.
    r = Row(named("sleep", f), 1, -100).delta(STRESS, -3)
    r.under_only(HOUSES).add(STRESS, 4)
    rows.append(r)

    # The sand bath: a tidy hamster keeps its cage clean.
    r = Row(named("wc", f), 1, 45).delta(SANITATION, 1).delta(STRESS, -1)
    r.under_only(["wc"])
    rows.append(r)

    # Running in the wheel and swinging: need for exercise drives both.
    for stem, bias in (("p-spin", {2: 40, 8: 20, 7: -15}), ("p-sway", {1: 15, 6: 15, 7: 10})):
        r = Row(named(stem, f), 1, 30, bias).delta(MOTION, 1)
        r.under_only_facing(["play"], along(f), 100).add(MOTION, -2)
        rows.append(r)

    # Grooming, and more of it in a cage dirtier than 40.
    rows.append(Row(named("groom", f), 1, 6, {1: 3, 6: 3}))
    rows.append(Row(named("groom", f), 1, 8).add(SANITATION, -1))

    # Standing up to look around: the player's attention calls it up.
    r = Row(named("rear", f), 1, 5, {5: 8, 6: 10, 1: 3})
    r.add(SELECTED, 400).add(CLICKED, 400).under_not(HOUSES)
    rows.append(r)

    # A sniff of the floor.
    rows.append(Row(named("sniff", f), 1, 12, {5: 10, 3: 5}).under_not(HOUSES))

    # Meeting: the room sets the meet flag when both hamsters look at the
    # same cell; the meeting takes place in that cell.
    # Looking at the same cell is rare, so a hamster seldom lets it pass.
    r = Row(meet_name(f), 1, 900 - VETO, {6: 100, 1: 50, 2: 30, 4: -150, 9: -150, 10: -60})
    # Two hamsters fit only in a cell with nothing in it.
    r.add(MEET, VETO).ahead_not(["edge", "ladder", "wood", "rock", "no_footing", "way_down", "play", "bottle",
                                 "tray", "wc"] + HOUSES).under_not(HOUSES)
    rows.append(r)
    return rows


def sleeping_rows(f):
    """Asleep in a house: it sleeps on, or now and then wakes to what a
    hamster in a house may do."""
    r = Row(named("sleep", f), 1, 5000 - 70 * SATED)
    r.under_only(HOUSES).add(HUNGER, 70)
    return [r] + common_rows(f)


# How keen a hamster running in the wheel or swaying on the swing is to go on,
# for the fun of it whatever its need of exercise, against the hundred or so
# of stopping: runs come in bouts of several, sways fewer.
PLAY_ON = {"p-spin": (700, {2: 100, 8: 60, 5: 30, 7: -100, 4: -50}), "p-sway": (60, {1: 20, 6: 20})}


def playing_rows(stem, f):
    """In the wheel or on the swing: it plays on, or stops for what a
    hamster there may do (the room takes it out by an open side)."""
    base, bias = PLAY_ON[stem]
    r = Row(named(stem, f), 1, base, bias)
    r.under_only_facing(["play"], along(f))
    return [r] + common_rows(f)


def after_parting_rows(f):
    """After a meeting both hamsters stand in one cell, each turned round to
    the cell it came from: walking back out is what they do."""
    r = Row(named("w-out", f), 0, 300).no_partner_ahead()
    r.ahead_only(WALK_TO)
    return [r, Row(named("turnl", LEFT[f]), 1, 10), Row(named("turnr", RIGHT[f]), 1, 10),
            Row(named("stand", f), 1, 5)]


def climb_off_rows(f):
    """At the top of a ladder, in the cell over its foot that has no floor:
    the only way on is the step onto the landing, which the layout keeps
    free of objects."""
    return [Row(named("u-off", f), 0, 50)]


# Actions of a meeting. Every one is as long as its partner's, so the two
# hamsters keep deciding together.
PAIR_STEMS = ["nuzzle", "box", "sniffl", "sniffr", "bye"]


def names_ending(f):
    """Every action after which a hamster faces f."""
    stems = ["stand", "walk", "turnl", "turnr", "groom", "rear", "sniff", "t-eat", "drink",
             "wc", "u-off", "h-down", "w-out"]
    stems += [stem for stem in PAIR_STEMS if stem != "bye"]
    names = [named(stem, f) for stem in stems] + [meet_name(f)]
    # Two hamsters facing 1 and 2 that meet: the second plays h-in5 (facing 2).
    if f == 2:
        names.append("h-in5")
    return names


# Common-table columns 2.. and the row words they fill.
COMMON_COLUMNS = ([77, 75, 8, 9] + list(range(11, 21)) + [21, 22, 23, 24, 25, 26, 27, 30, 31, 28,
                  29, 34, 32, 33, 76, 47, 48, 49, 50, 37, 38, 41, 42, 43, 39, 40, 46, 44, 45,
                  78, 51, 52, 53, 54, 72, 73, 74] + list(range(55, 62)) + list(range(62, 69)))


def common_line(row):
    words = dict(row.w)
    for i, c in enumerate(row.char):
        words[11 + i] = c
    words[77] = row.stay
    for i, d in enumerate(row.deltas):
        words[62 + i] = d
    return "," + row.name + "," + ",".join(str(words.get(w, 0)) for w in COMMON_COLUMNS)


def common_table():
    lines = ["PIPBEH,the common behaviour table: entry lines name a current action,",
             "row lines: next action,stay,stored,selected,clicked,character 1..10,sex 1 0 2,ahead...,under...,meet,parameters,deltas"]
    for f in range(1, 5):
        lines += names_ending(f)
        lines += [common_line(r) for r in common_rows(f)]
    for f in range(1, 5):
        lines.append(named("sleep", f))
        lines += [common_line(r) for r in sleeping_rows(f)]
    for stem in PLAY_ON:
        for f in range(1, 5):
            lines.append(named(stem, f))
            lines += [common_line(r) for r in playing_rows(stem, f)]
    for f in range(1, 5):
        lines.append(named("bye", f))
        lines += [common_line(r) for r in after_parting_rows(f)]
    for f in range(1, 5):
        lines.append(named("h-up", f))
        lines += [common_line(r) for r in climb_off_rows(f)]
    return lines


# Pair rows. Own is the hamster that decides, the partner the other one.
# Pair words: own facing 37..40 and partner facing 41..44 weigh slots 47..50
# (facing 4, 1, 2, 3); 19..28 bias for the partner's character; 29..36 sex
# bonuses; 45..51 and 52..58 the two hamsters' parameters; 59..65 and 66..72
# their deltas; 76 ends the meeting.
class PairRow:
    def __init__(self, own, partner, own_facing, partner_facing, base, end=False):
        self.own, self.partner = own, partner
        self.w = {}
        for f in range(1, 5):
            self.w[37 + f % 4] = 0 if f == own_facing else -VETO
            self.w[41 + f % 4] = 0 if f == partner_facing else -VETO
        for c in CHARACTERS:
            self.w[18 + c] = base
        self.w[76] = 1 if end else 0

    def add(self, word, value):
        self.w[word] = self.w.get(word, 0) + value
        return self

    def partner_bias(self, bias):
        for c, v in bias.items():
            self.add(18 + c, v)
        return self

    # Own sex s, partner sex p (1 male, 0 female, 2 mother).
    def sex(self, s, p, value):
        word = {(1, 1): 29, (1, 0): 30, (1, 2): 31, (0, 1): 32, (0, 0): 33, (0, 2): 34,
                (2, 1): 35, (2, 0): 36}[(s, p)]
        return self.add(word, value)

    def own_param(self, slot, w):
        return self.add(45 + PARAMS.index(slot), w)

    def partner_param(self, slot, w):
        return self.add(52 + PARAMS.index(slot), w)

    def own_delta(self, slot, d):
        return self.add(59 + PARAMS.index(slot), d)

    def partner_delta(self, slot, d):
        return self.add(66 + PARAMS.index(slot), d)

    def both_delta(self, slot, d):
        return self.own_delta(slot, d).partner_delta(slot, d)


PAIR_COLUMNS = ([16, 17] + list(range(19, 29)) + list(range(29, 37)) + list(range(37, 45))
                + list(range(45, 52)) + list(range(52, 59)) + list(range(59, 66))
                + list(range(66, 73)) + [76])


def pair_line(row):
    return ("," + row.own + "," + row.partner + ","
            + ",".join(str(row.w.get(w, 0)) for w in PAIR_COLUMNS))


# How the initiator's character flavours a meeting: weights of nuzzling,
# play-boxing, sniffing and parting.
FLAVOUR = {1: (90, 20, 60, 40), 2: (50, 90, 50, 40), 3: (60, 40, 70, 50), 4: (40, 10, 50, 90),
           5: (50, 40, 100, 40), 6: (120, 20, 60, 30), 7: (60, 25, 50, 60), 8: (40, 110, 50, 40),
           9: (50, 10, 40, 90), 10: (40, 50, 60, 80)}


def friendly(row):
    """A male and a female get on; mothers keep others at a distance."""
    row.sex(1, 0, 60).sex(0, 1, 60).sex(0, 0, 10).sex(1, 1, -20)
    row.sex(2, 1, -30).sex(2, 0, -20).sex(1, 2, -20).sex(0, 2, -10)
    return row.partner_bias({1: 10, 6: 20, 4: -15, 9: -15})


def pair_rows(mode):
    nuzzle, box, sniff, part = FLAVOUR[mode]
    rows = []
    for f in range(1, 5):
        for g in range(1, 5):
            if g == OPPOSITE[f]:
                # Face to face: noses together, or a playful tussle.
                r = PairRow(named("nuzzle", f), named("nuzzle", g), f, g, nuzzle)
                friendly(r).own_param(STRESS, -1).both_delta(STRESS, -1)
                rows.append(r)
                r = PairRow(named("box", f), named("box", g), f, g, box)
                r.sex(1, 1, 40).partner_bias({2: 20, 8: 20}).own_param(MOTION, 1)
                r.both_delta(MOTION, 1)
                rows.append(r)
            elif g in (LEFT[f], RIGHT[f]):
                # At right angles: each turns its nose to the other's side.
                own_side = "sniffr" if g == LEFT[f] else "sniffl"
                partner_side = "sniffl" if own_side == "sniffr" else "sniffr"
                r = PairRow(named(own_side, f), named(partner_side, g), f, g, sniff)
                friendly(r).partner_bias({5: 15})
                rows.append(r)
            # Parting, possible in every meeting: each turns round and goes.
            r = PairRow(named("bye", OPPOSITE[f]), named("bye", OPPOSITE[g]), f, g, part, end=True)
            r.partner_bias({4: 15, 9: 15, 10: 15}).own_param(STRESS, 1)
            r.sex(2, 1, 40).sex(2, 0, 40).sex(1, 2, 30).sex(0, 2, 30)
            rows.append(r)
    return rows


def pair_table(mode):
    lines = [f"Nibnib{mode},pair behaviour table for an initiator of character {mode},",
             "row lines: own action,partner action,selected,clicked,partner character 1..10,sex bonuses,facings,parameters,deltas,end"]
    entries = ["h-in5"] + [meet_name(f) for f in range(1, 5)]
    entries += [named(stem, f) for f in range(1, 5) for stem in PAIR_STEMS]
    lines += entries
    lines += [pair_line(r) for r in pair_rows(mode)]
    return lines


# Only the actions that are rare or long have a sound, so that a cage is
# heard every several seconds, not every second.
SOUNDS = {"t-eat": "nibble.wav", "drink": "drink.wav",
          "p-spin": "wheel.wav", "p-sway": "squeak2.wav", "h-up": "climb.wav",
          "h-down": "climb.wav", "sniffl": "sniff.wav", "sniffr": "sniff.wav", "nuzzle": "squeak1.wav",
          "box": "squeak3.wav", "wc": "dig.wav"}


def sound_table():
    lines = [f"{named(stem, f)},{wave}" for stem, wave in SOUNDS.items() for f in range(1, 5)]
    lines += [f"h-in{k},squeak2.wav" for k in range(1, 6)]
    return lines


def write(folder, name, lines):
    for line in lines:
        if len(line.encode()) > 248:
            raise SystemExit(f"{name}: line of {len(line)} bytes: {line[:40]}")
    with open(os.path.join(folder, name + ".csv"), "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tables")
    write(folder, "PIPBEH", common_table())
    for mode in range(1, 11):
        write(folder, f"Nibnib{mode}", pair_table(mode))
    write(folder, "SOUND", sound_table())


if __name__ == "__main__":
    main()
