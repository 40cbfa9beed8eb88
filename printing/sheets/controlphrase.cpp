#include "printing/sheets/controlphrase.h"

#include <optional>

#include "foundation/codepage.h"
#include "foundation/decimal.h"
#include "foundation/textcase.h"
#include "printing/sheets/courseslot.h"
#include "printing/sheets/sheetframes.h"
#include "printing/sheets/sheetmessages.h"
#include "printing/sheets/symbolwords.h"
#include "registers/coursedata.h"

namespace bv::printing {

namespace {

using C = SymbolColumn;
constexpr std::string_view BetweenId = "11.15";
constexpr size_t BoxA = 0, BoxC = 2, BoxD = 3, BoxE = 4, BoxF = 5, BoxG = 6, BoxH = 7;

std::string Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return std::string();
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

std::string Capital(std::string s) {
    if (!s.empty()) s[0] = UpperChar(s[0]);
    return s;
}

std::string Lower(std::string s) {
    if (!s.empty()) s[0] = LowerChar(s[0]);
    return s;
}

// What one box (or one half of a box of two) says: a built-in symbol, or a
// text (a user's register entry, or the box text itself).
struct Word {
    const SymbolWords* Sym = nullptr;
    std::string Text;  // 1252, when Sym is null
    bool Empty() const { return !Sym && Text.empty(); }
    bool Is(C c) const { return Sym && Sym->Column == c; }
    bool Same(const Word& o) const { return Sym ? Sym == o.Sym : !o.Sym && Text == o.Text; }
};

// The register text of a search word the built-in set does not know; the
// working record the sheets draw from is left as it was.
std::optional<std::string> RegisterText(const std::string& word) {
    const Rutb24Rec saved = CourseData().Rutb24;
    std::optional<std::string> text;
    if (FindDescription(word)) text = Trim(CourseData().Rutb24.Text.View());
    CourseData().Rutb24 = saved;
    return text;
}

Word WordOf(std::string_view boxText) {
    Word w;
    if (Trim(boxText).empty()) return w;
    w.Sym = FindSymbolWords(boxText);
    if (w.Sym) return w;
    std::optional<std::string> reg = RegisterText(std::string(boxText));
    w.Text = reg && !reg->empty() ? *reg : Trim(boxText);
    return w;
}

// A box of two symbols joined by "_" ("2.4_4.5"): both halves must be known.
bool PairOf(std::string_view boxText, Word& first, Word& second) {
    const size_t u = boxText.find('_');
    if (u == std::string_view::npos) return false;
    first = WordOf(boxText.substr(0, u));
    second = WordOf(boxText.substr(u + 1));
    return first.Sym && second.Sym;
}

// A number as written in a box: digits with at most one decimal point or
// comma. DecimalNumber confirms it without the locale.
bool IsBoxNumber(std::string_view s) {
    if (s.empty() || s.find_first_not_of("0123456789.,") != std::string_view::npos) return false;
    std::string dotted(s);
    for (char& c : dotted)
        if (c == ',') c = '.';
    double v = 0;
    return dotted.find('.') == dotted.rfind('.') && DecimalNumber(dotted, v);
}

class PhraseMaker {
public:
    PhraseMaker(const KontrRec& k, PhraseLanguage lang)
        : k_(k), en_(lang == PhraseLanguage::English) {}
    std::string Make();

private:
    std::string Box(size_t i) const { return k_.R[i].Str(); }
    std::string Tr(const char* sv, const char* en) const { return Cp(en_ ? en : sv); }
    std::string Of(const SymbolWords& w) const { return Cp(en_ ? w.En : w.Sv); }
    std::string Of(const Word& w) const { return w.Sym ? Of(*w.Sym) : w.Text; }
    std::optional<std::string> LinePhrase() const;
    std::optional<std::string> LineDistance() const;
    bool IsStart() const;
    bool IsFinish() const;
    void ReadBoxes();
    std::string Noun(const Word& f, bool plural, bool withLook) const;
    std::string Core() const;
    std::string Junction(const SymbolWords& j) const;
    std::string Between() const;
    std::string Looks() const;
    std::string Dimension(const std::string& text) const;
    std::string Number(const std::string& n) const;
    std::string Measure(bool plural) const;
    bool Neuter() const;
    std::string WithLocationBefore(std::string phrase);
    std::string WithParts(std::string phrase) const;

    const KontrRec& k_;
    bool en_;
    Word pos_, first_, second_, look_, look2_, f_, g_, h_;
    bool two_ = false;         // two features: in D and E, or a pair in D
    bool plural_ = false;      // the feature named in the plural
    bool prefixed_ = false;    // the core begins with a preposition
    bool lookInNoun_ = false;  // English: the appearance stands before the noun
};

// A distance written in a box of an instruction line: "400", "400m", "400 m".
std::optional<std::string> PhraseMaker::LineDistance() const {
    for (size_t i = 0; i < KontrBoxes; ++i) {
        std::string t = Trim(Box(i));
        if (!t.empty() && (t.back() == 'm' || t.back() == 'M')) t = Trim(t.substr(0, t.size() - 1));
        if (IsBoxNumber(t)) return Number(t) + " m";
    }
    return std::nullopt;
}

// The phrase of the instruction line across the row, with its distance.
std::optional<std::string> PhraseMaker::LinePhrase() const {
    const SymbolWords* line = nullptr;
    for (size_t i = 0; i < KontrBoxes && !line; ++i) {
        line = FindSymbolWords(LineOfPiece(Box(i)));
        if (line && line->Column != C::Line) line = nullptr;
    }
    if (!line) return std::nullopt;
    std::string phrase = Of(*line);
    const std::optional<std::string> distance = LineDistance();
    const size_t at = phrase.find('%');
    if (at != std::string::npos)
        phrase.replace(at, 1, distance ? " " + *distance : std::string());
    else if (distance)
        phrase += ", " + *distance;
    return phrase;
}

bool PhraseMaker::IsStart() const {
    const SymbolWords* a = FindSymbolWords(Box(BoxA));
    if (a && std::string_view(a->Id) == "START") return true;
    return !k_.KodNr.Empty() && UpperChar(k_.KodNr[0]) == 'S';
}

bool PhraseMaker::IsFinish() const {
    return !k_.KodNr.Empty() && UpperChar(k_.KodNr[0]) == 'M';
}

void PhraseMaker::ReadBoxes() {
    pos_ = WordOf(Box(BoxC));
    f_ = WordOf(Box(BoxF));
    g_ = WordOf(Box(BoxG));
    h_ = WordOf(Box(BoxH));
    Word a, b;
    if (PairOf(Box(BoxD), a, b) && a.Is(C::Feature) && b.Is(C::Feature)) {
        first_ = a, second_ = b, two_ = true;
        look_ = WordOf(Box(BoxE));
    } else {
        first_ = WordOf(Box(BoxD));
        const Word e = WordOf(Box(BoxE));
        if (e.Is(C::Feature) && !first_.Empty())
            second_ = e, two_ = true;
        else if (PairOf(Box(BoxE), a, b) && a.Is(C::Appearance) && b.Is(C::Appearance))
            look_ = a, look2_ = b;
        else
            look_ = e;
    }
    const bool between = g_.Sym && std::string_view(g_.Sym->Id) == BetweenId;
    plural_ = (two_ && first_.Same(second_)) || (between && !two_) || f_.Is(C::Junction);
    lookInNoun_ = en_ && !two_ && !between && !f_.Is(C::Junction) && look_.Is(C::Appearance) &&
                  look2_.Empty();
}

bool PhraseMaker::Neuter() const {
    return first_.Is(C::Feature) && first_.Sym->SvNeuter[0] == 't';
}

// The feature with the article and position its language sets before it:
// "den östra lilla fåran", "the eastern small gully".
std::string PhraseMaker::Noun(const Word& f, bool plural, bool withLook) const {
    const std::string pos = pos_.Empty() || !withLook ? std::string() : Of(pos_) + " ";
    if (!f.Is(C::Feature)) return pos + Of(f);
    const SymbolWords& w = *f.Sym;
    if (en_) {
        const std::string look = withLook && lookInNoun_ ? Of(look_) + " " : std::string();
        return "the " + pos + look + Cp(plural ? w.EnPlural : w.En);
    }
    const std::string noun = Cp(plural ? w.SvPlural : w.Sv);
    if (!w.Adjective) return pos + noun;
    const char* article = plural ? "de " : w.SvNeuter[0] == 't' ? "det " : "den ";
    return article + pos + noun;
}

// "stigkorsningen", "korsningen mellan vägen och stigen"; "the path
// crossing", "the crossing of the road and the path".
std::string PhraseMaker::Junction(const SymbolWords& j) const {
    const bool same = second_.Empty() || first_.Same(second_);
    const std::string pos = pos_.Empty() ? std::string() : Of(pos_) + " ";
    if (en_) {
        if (same && first_.Is(C::Feature)) return "the " + pos + Cp(first_.Sym->En) + " " + Of(j);
        if (same) return "the " + pos + first_.Text + " " + Of(j);
        return "the " + pos + Of(j) + " of " + Noun(first_, false, false) + " and " +
               Noun(second_, false, false);
    }
    if (same && first_.Is(C::Feature) && first_.Sym->SvStem[0])
        return pos + Cp(first_.Sym->SvStem) + Of(j);
    if (same) return pos + Of(j) + " mellan " + Noun(first_, true, false);
    return pos + Of(j) + " mellan " + Noun(first_, false, false) + " och " +
           Noun(second_, false, false);
}

std::string PhraseMaker::Between() const {
    const std::string word = Tr("mellan ", "between ");
    if (!two_ || first_.Same(second_)) return word + Noun(first_, true, true);
    return word + Noun(first_, false, true) + Tr(" och ", " and ") + Noun(second_, false, false);
}

std::string PhraseMaker::Core() const {
    if (first_.Empty()) return pos_.Empty() ? std::string() : Of(pos_);
    if (f_.Is(C::Junction)) return Junction(*f_.Sym);
    if (two_ || plural_) return Between();
    return Noun(first_, false, true);
}

// The appearance after the feature, agreeing with it in Swedish:
// "raserad", "raserat", "raserade".
std::string PhraseMaker::Looks() const {
    auto one = [this](const Word& w) {
        if (!w.Is(C::Appearance)) return Of(w);
        if (en_) return Cp(w.Sym->En);
        return Cp(plural_ ? w.Sym->SvPlural : Neuter() ? w.Sym->SvNeuter : w.Sym->Sv);
    };
    if (look_.Empty() || lookInNoun_) return std::string();
    if (look2_.Empty()) return one(look_);
    return one(look_) + Tr(" och ", " and ") + one(look2_);
}

std::string PhraseMaker::Number(const std::string& n) const {
    std::string out = n;
    for (char& c : out)
        if (c == '.' || c == ',') c = en_ ? '.' : ',';
    return out;
}

// "hög", "högt", "höga"; "high"; "djup", "deep" for a feature measured down.
std::string PhraseMaker::Measure(bool plural) const {
    const bool depth = first_.Is(C::Feature) && first_.Sym->Depth;
    if (en_) return depth ? "deep" : "high";
    const std::string stem = depth ? "djup" : "hög";
    if (plural) return Cp(stem) + "a";
    return Neuter() ? Cp(stem) + "t" : Cp(stem);
}

// A dimension as written in column F: "1.5" a height (or depth), "8x4" a
// size, "0.5/3" the heights of a feature on a slope, "1_2" the heights of
// two features. Any other text stands as it is.
std::string PhraseMaker::Dimension(const std::string& text) const {
    if (IsBoxNumber(text)) return Number(text) + " m " + Measure(plural_);
    struct {
        char sep;
        const char *sv, *en;
        bool measured, plural;
    } const forms[] = {{'x', " x ", " by ", false, false},
                       {'X', " x ", " by ", false, false},
                       {'/', " till ", " to ", true, false},
                       {'_', " och ", " and ", true, true}};
    for (const auto& f : forms) {
        const size_t at = text.find(f.sep);
        if (at == std::string::npos) continue;
        const std::string a = Trim(text.substr(0, at)), b = Trim(text.substr(at + 1));
        if (!IsBoxNumber(a) || !IsBoxNumber(b)) break;
        std::string d = Number(a) + Tr(f.sv, f.en) + Number(b) + " m";
        return f.measured ? d + " " + Measure(f.plural || plural_) : d;
    }
    return text;
}

// The location before the feature ("uppe på", "under", "kröken på");
// "mellan" the core has set already.
std::string PhraseMaker::WithLocationBefore(std::string phrase) {
    for (const Word* w : {&f_, &g_})
        if (w->Is(C::Location) && w->Sym->Place == LocationPlace::Before &&
            std::string_view(w->Sym->Id) != BetweenId) {
            phrase = Of(*w) + " " + phrase;
            prefixed_ = true;
        }
    return phrase;
}

// The parts after the feature, each after a comma: appearance, dimension,
// location, the rest.
std::string PhraseMaker::WithParts(std::string phrase) const {
    auto add = [&phrase](const std::string& part) {
        if (part.empty()) return;
        phrase += phrase.empty() ? part : ", " + part;
    };
    add(Looks());
    if (!f_.Empty() && !f_.Sym) add(Dimension(f_.Text));
    // A number in column F is a dimension even where it reads as a symbol's.
    const bool fHasWords = f_.Is(C::Junction) || f_.Is(C::Location);
    if (f_.Sym && !fHasWords && IsBoxNumber(Trim(Box(BoxF))))
        add(Dimension(Trim(Box(BoxF))));
    else if (f_.Sym && !f_.Is(C::Junction) && f_.Sym->Place == LocationPlace::After)
        add(Of(f_));
    if (g_.Is(C::Location) ? g_.Sym->Place == LocationPlace::After : !g_.Empty()) add(Of(g_));
    add(Of(h_));
    return phrase;
}

std::string PhraseMaker::Make() {
    if (std::optional<std::string> line = LinePhrase()) return *line;
    ReadBoxes();
    prefixed_ = (plural_ || two_) && !f_.Is(C::Junction);
    const std::string phrase = WithParts(WithLocationBefore(Core()));
    if (!IsStart() && !IsFinish()) return Capital(phrase);
    const std::string what = IsStart() ? Tr("Start", "Start") : Tr("Mål", "Finish");
    if (phrase.empty()) return what;
    return what + (prefixed_ ? " " : Tr(" vid ", " at ")) + (en_ ? phrase : Lower(phrase));
}

bool IsSymbolWord(std::string_view text) {
    return FindSymbolWords(text) || !LineOfPiece(text).empty();
}

}  // namespace

std::string ControlPhrase(const KontrRec& k, PhraseLanguage lang) {
    return PhraseMaker(k, lang).Make();
}

std::string SlotPhrase(const KontrRec& slot, PhraseLanguage lang) {
    if (slot.KodNr == SheetMarkerMissing)
        return Cp(lang == PhraseLanguage::English ? "The control is not in the register"
                                                  : "Kontrollen finns inte i registret");
    return ControlPhrase(slot, lang);
}

std::string SlotNumber(const KontrRec& slot) {
    const std::string a = slot.R[BoxA].Str();
    return IsSymbolWord(a) ? std::string() : Trim(a);
}

std::vector<PhraseRow> CoursePhraseRows(const TrackRec& c, PhraseLanguage lang) {
    std::vector<PhraseRow> rows;
    KontrRec slot;
    ClearRec(slot);
    int tCount = 0;
    for (int r = 1; r <= CourseControls(c); ++r) {
        FillCourseSlot(c, r, tCount, slot);
        rows.push_back({SlotNumber(slot), Trim(CourseCode(c, r)), SlotPhrase(slot, lang)});
    }
    return rows;
}

}  // namespace bv::printing
