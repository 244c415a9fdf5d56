/*
 * Turns the lines of a motion file into the controller's entries by going over the same lines more
 * than once. The header words are read first, then one pass creates the entries and gives them
 * their motions, and a last pass fills in their other sections. Because the entries exist before
 * that last pass, a section can name an entry that stands further down. Both passes share m_line,
 * the index of the next line to read, which each section parser moves past the lines it used. A
 * false from a step ends the whole read and leaves the entries made so far in the controller.
 */
#include "desktop/runtime/motor_file.h"

#include <cctype>
#include <cmath>
#include <memory>

#include "desktop/runtime/motion_controller.h"
#include "desktop/runtime/motor_file_text.h"
#include "desktop/runtime/resource_library.h"
#include "platform/core/messages.h"

namespace {

constexpr int kWholeProbability = 100;
// Beyond these the character leaves every picture, and a position or heading
// summed step by step can overflow to no number at all: speeds (pixels a
// step), turns (radians a step), the frame rate (frames a step), the header's
// speed factor, and its picture offset (pixels).
constexpr double kMaxMotionValue = 10000.0;
constexpr int kMaxHeaderOffset = 10000;

void Say(const std::string& text) { platform::ProgramMessages().Show(text, platform::kButtonsOk); }

// The cast is needed because isdigit is undefined for negative values, which bytes above 127 have
// where char is signed. An empty text does not count as digits.
bool IsDigits(std::string_view text)
{
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return !text.empty();
}

// The frame word of a choice: its number, and whether it starts with '+'.
void FrameWord(const std::string& word, int& frame, int& plus)
{
    // WordInt leaves its output alone when it fails, so this zero is what a word without a number
    // gives. "+12" yields frame 12 and plus 1, since the number parser accepts the sign itself.
    frame = 0;
    WordInt(word, frame);
    plus = !word.empty() && word[0] == '+';
}

// Probable events of one section: consecutive lines of one frame form a group
// whose probabilities must add up to 100 (or stay 0) before the next group;
// the last group is not held to it.
class ProbabilityGroups {
public:
    // The event's threshold, or -1 when the group before did not add up.
    int Add(int frame, int probability)
    {
        // The result is the running sum of the group, not the event's own share: 0.3 and 0.7 on
        // frame 10 give the thresholds 30 and 100. A change of frame closes the group, and so does
        // a probability of 0, even on the same frame.
        if (m_bFirst || frame != m_nFrame || probability == 0) {
            // With 30 and 60 on frame 10 the sum stays at 90, and it is the next frame's line that
            // fails here, not the 60 itself.
            if (m_nSum != 0 && m_nSum != kWholeProbability) return -1;
            m_nSum = 0;
        }
        m_bFirst = false;
        m_nFrame = frame;
        m_nSum += probability;
        return m_nSum;
    }

private:
    bool m_bFirst = true;
    int m_nFrame = 0;
    int m_nSum = 0;
};

}  // namespace

int ParseProbability(std::string_view word)
{
    // These spellings are matched whole. "1.00" is not among them and fails below, because its
    // first character is not '0'.
    if (word == "1" || word == "0" || word == "-1" || word == "1.0" || word == "-1.0") return kWholeProbability;
    if (word.size() < 3 || word.size() > 4 || word[0] != '0' || word[1] != '.') return -1;
    const std::string digits(word.substr(2));
    if (!IsDigits(digits)) return -1;
    // One digit counts tens and two digits count units: "0.5" becomes "50" and gives 50, while
    // "0.05" gives 5. With one or two checked digits stoi can neither throw nor overflow.
    return std::stoi(word.size() == 3 ? digits + "0" : digits);
}

bool MotorFileReader::Read()
{
    ReadHeader();
    if (!CollectEntries()) return false;
    // The motions are checked before the sections are read, because the texture, tip and wallpaper
    // parsers compare their frames with the entry's last frame. The text begins with ']' since
    // CheckEntries puts it straight after the entry's name.
    if (!CheckEntries([](const CMotionEntry& e) { return e.m_pMotion != nullptr; }, "]に[tra]タグがありません。"))
        return false;
    if (!ReadSections()) return false;
    // A motion that advances by nothing never ends: the entry needs its
    // movement parameters.
    return CheckEntries([](const CMotionEntry& e) { return e.m_bHasParameter; }, "]に[parameter]タグがありません。");
}

void MotorFileReader::ReadHeader()
{
    // The first three words of the file, across line ends: a name, the speed
    // factor and the vertical offset of the picture.
    std::vector<std::string> words;
    // Lines starting with '#' count here as well, so "#walk 1.5 -20" gives a factor of 1.5 and an
    // offset of -20, while the later passes skip that line as a comment. m_line is not moved, so
    // those passes start again from the first line.
    for (const std::string& line : m_lines) {
        for (std::string& word : WordsOf(line)) words.push_back(std::move(word));
        if (words.size() >= 3) break;
    }
    double factor = 0;
    // A header value that is missing, unreadable or out of range is not an error; the controller
    // keeps the value it had.
    if (words.size() >= 2 && WordDouble(words[1], factor) && factor > 0 && factor <= kMaxMotionValue)
        m_controller.m_dSpeedFactor = factor;
    int header = 0;
    if (words.size() >= 3 && WordInt(words[2], header) && header >= -kMaxHeaderOffset && header <= kMaxHeaderOffset)
        m_controller.m_nHeaderValue = header;
}

bool MotorFileReader::CollectEntries()
{
    // The entry whose lines are being read. The map holds its entries through unique_ptr, so this
    // pointer stays good while more entries are added.
    CMotionEntry* current = nullptr;
    for (m_line = 0; m_line < m_lines.size();) {
        const std::string& line = m_lines[m_line];
        if (KindOf(line) == LineKind::Entry) {
            const std::string name = FirstWord(line);
            // A repeated name must stop the read here, because emplace would keep the first entry
            // and the second one's sections would then land in it.
            if (m_controller.m_entries.count(name)) {
                Say("エントリが重複しています。[" + name + "]");
                return false;
            }
            current = m_controller.m_entries.emplace(name, std::make_unique<CMotionEntry>(name)).first->second.get();
            ++m_line;
        } else if (current && FirstWord(line) == "[tra]") {
            // ParseTra has already moved m_line to the line that ended the section, so it is not
            // stepped again here. That line may be the next entry and has to be looked at.
            if (!ParseTra(*current)) return false;
        } else {
            ++m_line;
        }
    }
    return true;
}

// Stops at the first entry that fails the test, so one message appears even when several entries
// are incomplete. The test is a plain function pointer, which a lambda can become as long as it
// captures nothing.
bool MotorFileReader::CheckEntries(bool (*complete)(const CMotionEntry&), const char* missingText)
{
    for (const auto& [name, entry] : m_controller.m_entries) {
        if (!complete(*entry)) {
            Say("エントリ[" + name + missingText);
            return false;
        }
    }
    return true;
}

bool MotorFileReader::ReadSections()
{
    // A tag is compared with the whole first word and with its case, so "[plugin]" does not match
    // "[PlugIn]". [tra] is listed because its lines come by again in this pass, although
    // CollectEntries has already used them.
    static const std::pair<const char*, Parser> kTags[] = {
        {"[parameter]", &MotorFileReader::ParseParameter},
        {"[nextstate]", &MotorFileReader::ParseNextState},
        {"[autoaction]", &MotorFileReader::ParseAutoAction},
        {"[transition]", &MotorFileReader::ParseTransition},
        {"[angle]", &MotorFileReader::ParseAngle},
        {"[sound]", &MotorFileReader::ParseSound},
        {"[texture]", &MotorFileReader::ParseTexture},
        {"[tip]", &MotorFileReader::ParseTip},
        {"[wallpaper]", &MotorFileReader::ParseWallPaper},
        {"[interchangeable]", &MotorFileReader::ParseInterchangeable},
        {"[PlugIn]", &MotorFileReader::ParsePlugIn},
        {"[tra]", &MotorFileReader::SkipSection},
    };
    CMotionEntry* current = nullptr;
    for (m_line = 0; m_line < m_lines.size();) {
        const std::string& line = m_lines[m_line];
        const LineKind kind = KindOf(line);
        if (kind == LineKind::Comment || IsBlank(line)) {
            ++m_line;
            continue;
        }
        if (kind == LineKind::Entry) {
            // CollectEntries made an entry for this same name, so the lookup finds it. The
            // sections that follow belong to it until the next entry line.
            current = m_controller.FindEntry(FirstWord(line));
            ++m_line;
            continue;
        }
        // Whatever a parser did not take arrives here as if it were a tag. A fourth data line
        // under [parameter], for example, matches no name in the table and ends the read with the
        // message below.
        const std::string tag = FirstWord(line);
        Parser parser = nullptr;
        for (const auto& [name, parse] : kTags)
            if (tag == name) parser = parse;
        // A section before the first entry has no entry to belong to.
        if (!parser || !current) {
            Say("エントリ :" + (current ? current->m_name : std::string()) +
                "\nこのバージョンでは未定義の書式があります。 \n:" + tag);
            return false;
        }
        if (!(this->*parser)(*current)) return false;
    }
    return true;
}

bool MotorFileReader::NextDataLine(std::vector<std::string>& words)
{
    // The line that ends the section is tested but not consumed, so the caller's loop sees it
    // next. Entry lines are excluded here, so a true result comes with at least one word and the
    // callers may use words[0] unchecked.
    while (m_line < m_lines.size() && ContinuesSection(m_lines[m_line])) {
        const std::string& line = m_lines[m_line++];
        if (IsContent(line)) {
            words = WordsOf(line);
            return true;
        }
    }
    return false;
}

// Unlike NextDataLine, this does not stop where a section ends, so a tag or an entry line is
// handed out too. It suits sections with a fixed number of lines: if [parameter] is one line
// short, the next tag is taken as data and fails the number check.
bool MotorFileReader::NextContentLine(std::vector<std::string>& words)
{
    while (m_line < m_lines.size()) {
        const std::string& line = m_lines[m_line++];
        if (IsContent(line)) {
            words = WordsOf(line);
            return true;
        }
    }
    return false;
}

// Each line must name a motion the library has, and with several lines the last one stays. A
// section without data lines leaves the motion unset, which the check after CollectEntries
// reports.
bool MotorFileReader::ParseTra(CMotionEntry& entry)
{
    ++m_line;
    for (std::vector<std::string> words; NextDataLine(words);) {
        CMotion* motion = m_library.Motion(words[0]);
        if (!motion) {
            Say("traファイル[" + words[0] + "]が見つかりません");
            return false;
        }
        entry.m_pMotion = motion;
    }
    return true;
}

// The data lines have to be consumed although they are not used, or ReadSections would take the
// first of them for an unknown tag.
bool MotorFileReader::SkipSection(CMotionEntry&)
{
    ++m_line;
    for (std::vector<std::string> words; NextDataLine(words);) {
    }
    return true;
}

bool MotorFileReader::ParseParameter(CMotionEntry& entry)
{
    ++m_line;
    std::vector<std::string> words;
    double values[3] = {};
    // Speeds, turns with their limit, the frame rate.
    if (!NextContentLine(words) || words.size() < 2 || !WordDouble(words[0], entry.m_dSpeedStart) ||
        !WordDouble(words[1], entry.m_dSpeedEnd))
        return false;
    if (!NextContentLine(words) || words.size() < 3) return false;
    for (int i = 0; i < 3; ++i)
        if (!WordDouble(words[static_cast<std::size_t>(i)], values[i])) return false;
    entry.m_dTurnStart = values[0];
    entry.m_dTurnEnd = values[1];
    entry.m_dTurnLimit = values[2];
    if (!NextContentLine(words) || words.empty() || !WordDouble(words[0], entry.m_dFrameRate)) return false;
    if (!(entry.m_dFrameRate > 0) || entry.m_dFrameRate > kMaxMotionValue) {
        Say("エントリ[" + entry.m_name + "]の[parameter]のフレームレートが不正です。");
        return false;
    }
    // The frame rate is missing from this list because it has its own check above, which also
    // rules out zero and negative values. Speeds and turns may be negative, so their size is what
    // counts.
    for (const double value : {entry.m_dSpeedStart, entry.m_dSpeedEnd, values[0], values[1], values[2]}) {
        if (std::fabs(value) > kMaxMotionValue) {
            Say("エントリ[" + entry.m_name + "]の[parameter]の値が大きすぎます。");
            return false;
        }
    }
    // Set last, so that the final check in Read accepts the entry only after all of its values
    // have passed.
    entry.m_bHasParameter = true;
    return true;
}

bool MotorFileReader::ParseNextState(CMotionEntry& entry)
{
    ++m_line;
    int sum = 0;
    for (std::vector<std::string> words; NextDataLine(words);) {
        CMotionEntry* target = m_controller.FindEntry(words[0]);
        if (!target) return false;
        CNextStateChoice choice;
        choice.entry = target;
        // A line with just a name counts as 100, so it can stand alone in its section. With
        // several lines the shares have to be written out, such as 0.3 and 0.7.
        choice.probability = words.size() >= 2 ? ParseProbability(words[1]) : kWholeProbability;
        if (choice.probability < 0) return false;
        if (words.size() >= 3) FrameWord(words[2], choice.frame, choice.plus);
        entry.m_nextStates[words[0]] = choice;
        sum += choice.probability;
    }
    // The shares must add up to exactly 100, so a section without data lines fails with a sum of
    // 0.
    return sum == kWholeProbability;
}

bool MotorFileReader::ParseAutoAction(CMotionEntry& entry)
{
    ++m_line;
    int sum = 0;
    for (std::vector<std::string> words; NextDataLine(words);) {
        if (words.size() < 3) return false;
        // A frame word starting with '-' switches the line off before its names and probability
        // are looked at. It adds nothing to the sum, so the remaining lines must reach 100 without
        // it.
        if (words[2][0] == '-') continue;
        CAutoActionChoice choice;
        choice.entryName = words[0];
        // The optional fourth word names the entry to go through; without it the action's own
        // entry is used. Both names must belong to existing entries.
        const std::string& viaName = words.size() >= 4 ? words[3] : words[0];
        choice.via = m_controller.FindEntry(viaName);
        if (!m_controller.FindEntry(words[0]) || !choice.via) return false;
        choice.probability = ParseProbability(words[1]);
        if (choice.probability < 0) return false;
        FrameWord(words[2], choice.frame, choice.plus);
        entry.m_autoActions[words[0]] = choice;
        sum += choice.probability;
    }
    return sum == kWholeProbability;
}

bool MotorFileReader::ParseTransition(CMotionEntry& entry)
{
    ++m_line;
    for (std::vector<std::string> words; NextDataLine(words);) {
        if (words.size() < 2) return false;
        // As with the automatic actions, a leading '-' switches the line off. Its names are not
        // checked, and it does not count as a duplicate.
        if (words[1][0] == '-') continue;
        CTransitionEntry transition;
        transition.actionName = words[0];
        const std::string& viaName = words.size() >= 3 ? words[2] : words[0];
        transition.via = m_controller.FindEntry(viaName);
        if (!m_controller.FindEntry(words[0]) || !transition.via) return false;
        if (entry.m_transitions.count(words[0])) {
            Say(viaName + ":Tra名が重複しています。");
            return false;
        }
        if (!WordInt(words[1], transition.frames)) return false;
        // The sign is read from the word because the number alone loses it: "+8" and "8" both give
        // 8 frames, and only the first sets plus.
        transition.plus = words[1][0] == '+';
        entry.m_transitions[words[0]] = transition;
    }
    return true;
}

bool MotorFileReader::ParseAngle(CMotionEntry& entry)
{
    ++m_line;
    for (std::vector<std::string> words; NextDataLine(words);) {
        int angle = 0;
        if (words.size() < 2 || !WordInt(words[0], angle)) return false;
        // Whole degrees of one turn, so 359 passes and 360 is refused.
        if (angle < 0 || angle > 359) {
            Say("[angle]の角度が不正です。[" + std::to_string(angle) + "]");
            return false;
        }
        if (words[1] != "D" && words[1] != "R") return false;
        entry.m_nAngle = angle;
        // "D" sets the direct turn and "R" clears it. If the section has several lines, the last
        // one decides both the angle and this flag.
        entry.m_bDirectTurn = words[1] == "D";
    }
    return true;
}

bool MotorFileReader::ParseSound(CMotionEntry& entry)
{
    ++m_line;
    for (std::vector<std::string> words; NextDataLine(words);) {
        int frame = 0;
        if (words.size() < 2 || !WordInt(words[0], frame)) return false;
        const CSoundClip* clip = m_library.Sound(words[1]);
        // A sound the library does not have fails the whole read, without a message from here.
        if (!clip) return false;
        entry.AddEvent(std::make_unique<CSoundEvent>(frame, clip));
    }
    return true;
}

bool MotorFileReader::ParseTexture(CMotionEntry& entry)
{
    ++m_line;
    for (std::vector<std::string> words; NextDataLine(words);) {
        int frame = 0;
        // A frame equal to the entry's last frame is still accepted; one past it fails the read.
        if (words.size() < 2 || !WordInt(words[0], frame) || frame > entry.LastFrame()) return false;
        const CTexture* texture = m_library.Texture(words[1]);
        if (!texture) return false;
        entry.AddEvent(std::make_unique<CTextureEvent>(frame, texture));
    }
    return true;
}

bool MotorFileReader::ParseTip(CMotionEntry& entry)
{
    ++m_line;
    // The groups live for one call, so the sums of one [tip] section do not carry over into the
    // next.
    ProbabilityGroups groups;
    for (std::vector<std::string> words; NextDataLine(words);) {
        int at[4] = {};  // x, y, frame, duration
        if (words.size() < 6) return false;
        for (int i = 0; i < 4; ++i)
            if (!WordInt(words[static_cast<std::size_t>(i) + 1], at[i])) return false;
        // A data line holds the picture, x, y, frame, duration and probability, then an optional
        // word for the layer. If the last frame is 60, frame 50 with duration 10 passes and
        // duration 11 fails.
        const int frame = at[2], duration = at[3];
        // Frames and durations beyond the motion fail, so their sum cannot overflow.
        if (frame < 0 || duration < 0 || frame > entry.LastFrame() || duration > entry.LastFrame() - frame) return false;
        const CMaskedImage* tip = m_library.Tip(words[0]);
        const int probability = ParseProbability(words[5]);
        if (!tip || probability < 0) return false;
        // Two tips on frame 5 with 0.4 and 0.6 are stored with the thresholds 40 and 100. Their
        // order in the file therefore matters.
        const int threshold = groups.Add(frame, probability);
        if (threshold < 0) return false;
        // Without a seventh word the tip is in front. A seventh word that does not begin with 'F'
        // puts it behind.
        const bool inFront = words.size() < 7 || words[6][0] == 'F';
        entry.AddEvent(std::make_unique<CTipEvent>(frame, tip, at[0], at[1], threshold, inFront));
        // The end event is added whatever the tip's probability is. The check above keeps its
        // frame within the motion.
        entry.AddEvent(std::make_unique<CTipEndEvent>(frame + duration));
    }
    return true;
}

bool MotorFileReader::ParseWallPaper(CMotionEntry& entry)
{
    ++m_line;
    ProbabilityGroups groups;
    for (std::vector<std::string> words; NextDataLine(words);) {
        int frame = 0, duration = 0;
        if (words.size() < 4 || !WordInt(words[1], frame) || !WordInt(words[2], duration)) return false;
        // The same limits as for tips. Comparing the duration with the frames that are left avoids
        // adding two numbers that could be as large as INT_MAX.
        if (frame < 0 || duration < 0 || frame > entry.LastFrame() || duration > entry.LastFrame() - frame) return false;
        const BmpImage* picture = m_library.Wallpaper(words[0]);
        const int probability = ParseProbability(words[3]);
        if (!picture || probability < 0) return false;
        const int threshold = groups.Add(frame, probability);
        if (threshold < 0) return false;
        // Start and end are separate events, and just the start carries the threshold.
        entry.AddEvent(std::make_unique<CWallPaperEvent>(frame, picture, threshold));
        entry.AddEvent(std::make_unique<CWallPaperEndEvent>(frame + duration));
    }
    return true;
}

bool MotorFileReader::ParseInterchangeable(CMotionEntry& entry)
{
    ++m_line;
    // The tag alone sets the flag. The loop below skips blank and comment lines but not data, so a
    // data line under this tag reaches ReadSections and fails there as an unknown tag.
    entry.m_bInterchangeable = 1;
    while (m_line < m_lines.size() && !IsContent(m_lines[m_line])) ++m_line;
    return true;
}

bool MotorFileReader::ParsePlugIn(CMotionEntry& entry)
{
    ++m_line;
    std::vector<std::string> words;
    int argument = 0;
    // The first content line describes the call with two names and a whole-number argument. The
    // lines after it each pair a result number with a word.
    if (!NextContentLine(words) || words.size() < 3 || !WordInt(words[2], argument)) return false;
    auto event = std::make_unique<CPlugInEvent>(words[0], words[1], argument);
    while (NextDataLine(words)) {
        int result = 0;
        if (words.size() < 2 || !WordInt(words[0], result)) return false;
        // The cast keeps the low 16 bits of the result, so -1 is stored as 65535 and 65537 as 1.
        event->SetResult(static_cast<std::uint16_t>(result), words[1]);
    }
    // The event is handed over after all its results are in, because the move leaves the local
    // pointer empty.
    entry.AddEvent(std::move(event));
    return true;
}
