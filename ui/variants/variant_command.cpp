/*
 * Turns the parsed command line into settings, generates a set of variants from them and writes it
 * to a folder. describeVariantOptions has to register the options before parsing, because
 * runVariantCommand then reads them by the same names. Values are read through numberOf and
 * rangeOf, which return either the value or a message. The first failure ends the run with that
 * message and status 1, before anything is written unless the writing itself fails.
 */
#include "ui/variants/variant_command.h"

#include "analysis/variants.h"
#include "screens/variant_set.h"
#include "screens/variant_texts.h"
#include "ui/shared/qt_text.h"
#include "ui/variants/variant_files.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <variant>

namespace zv::ui {
namespace {

namespace t = screens::variant_texts;

const QString variantsName = QStringLiteral("variants");
const QString seedName = QStringLiteral("seed");
const QString outName = QStringLiteral("out");
const QString objectiveName = QStringLiteral("prices");
const QString coefficientsName = QStringLiteral("coeffs");
const QString rightSidesName = QStringLiteral("rhs");
const QString x1Name = QStringLiteral("x1");
const QString x2Name = QStringLiteral("x2");
const QString optimumName = QStringLiteral("optimum");
const QString branchName = QStringLiteral("branch");
const QString gomoryName = QStringLiteral("gomory");

using Fault = QString;

// Blanks around the number are dropped, then the whole text must be a decimal integer: " 12 "
// gives 12, while "12a", an empty text or a number too big for long long gives the message.
std::variant<long long, Fault> numberOf(const QString& name, const QString& text) {
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok) {
        return qs(t::badNumber).arg(name, text);
    }
    return v;
}

// Reads two integers joined by two dots: "-3..4" gives low -3 and high 4. "5" splits into one part
// and "1..2..3" into three, so both are refused. The order of the ends is not checked here.
std::variant<analysis::NumberRange, Fault> rangeOf(const QString& name, const QString& text) {
    const QStringList ends = text.split(QStringLiteral(".."));
    bool lowOk = false;
    bool highOk = false;
    if (ends.size() == 2) {
        const int low = ends[0].trimmed().toInt(&lowOk);
        const int high = ends[1].trimmed().toInt(&highOk);
        if (lowOk && highOk) {
            return analysis::NumberRange{low, high};
        }
    }
    // Both arguments go into one arg call, so a "%1" or "%2" typed by the user is not taken for a
    // placeholder.
    return qs(t::badRange).arg(name, text);
}

} // namespace

void describeVariantOptions(QCommandLineParser& parser) {
    const QString number = QStringLiteral("N");
    const QString range = qs(t::rangeValue);
    parser.addOption({variantsName, qs(t::variantsOption), number});
    parser.addOption({seedName, qs(t::seedOption), QStringLiteral("S")});
    parser.addOption({outName, qs(t::outOption), qs(t::folderValue)});
    parser.addOption({objectiveName, qs(t::objectiveOption), range});
    parser.addOption({coefficientsName, qs(t::coefficientsOption), range});
    parser.addOption({rightSidesName, qs(t::rightSidesOption), range});
    parser.addOption({x1Name, qs(t::x1Option), range});
    parser.addOption({x2Name, qs(t::x2Option), range});
    parser.addOption({optimumName, qs(t::optimumOption), qs(t::kindValue)});
    parser.addOption({branchName, qs(t::branchOption), range});
    parser.addOption({gomoryName, qs(t::gomoryOption), QStringLiteral("K")});
    // The last three options have no value name, which makes them plain flags: the parser takes no
    // value for them.
    parser.addOption({QStringLiteral("no-rounding"), qs(t::noRoundingOption)});
    parser.addOption({QStringLiteral("no-fraction"), qs(t::noFractionOption)});
    parser.addOption({QStringLiteral("repeats"), qs(t::repeatsOption)});
}

// The list must match the options registered with a value name in describeVariantOptions. The
// flags give false, as does an unknown name; names are compared without leading dashes.
bool isVariantOptionWithValue(const QString& name) {
    for (const QString& n : {variantsName, seedName, outName, objectiveName, coefficientsName,
                             rightSidesName, x1Name, x2Name, optimumName, branchName, gomoryName}) {
        if (name == n) {
            return true;
        }
    }
    return false;
}

VariantCommandResult runVariantCommand(const QCommandLineParser& parser) {
    VariantCommandResult result;
    // Returns a copy of the result, keeping lines already put in its output, such as the chosen
    // seed.
    const auto fail = [&result](const QString& why) {
        result.error = why;
        result.status = 1;
        return result;
    };
    analysis::VariantSettings s;
    const auto count = numberOf(variantsName, parser.value(variantsName));
    if (const Fault* f = std::get_if<Fault>(&count)) {
        return fail(*f);
    }
    const long long n = std::get<long long>(count);
    // The range is tested before narrowing to int: 4294967301 could otherwise wrap to 5. A count
    // out of range becomes 0 and is passed on, not refused at this point.
    s.count = n < 0 || n > analysis::maxVariants ? 0 : static_cast<int>(n);
    if (parser.isSet(seedName)) {
        const auto seed = numberOf(seedName, parser.value(seedName));
        if (const Fault* f = std::get_if<Fault>(&seed)) {
            return fail(*f);
        }
        const long long v = std::get<long long>(seed);
        // The seed has to fit 32 bits: 4294967295 is accepted, while 4294967296 would turn into 0
        // in the cast below.
        if (v < 0 || v > 0xFFFFFFFFLL) {
            return fail(qs(t::badNumber).arg(seedName, parser.value(seedName)));
        }
        s.seed = static_cast<std::uint32_t>(v);
    } else {
        // The upper bound is exclusive, so the seed lies between 1 and 999999. It is reported in
        // the output, as the user has no other way to name it when repeating the run.
        s.seed = QRandomGenerator::global()->bounded(1U, 1000000U);
        result.output << qs(t::seedChosen).arg(s.seed);
    }
    // Ties each option to the setting it fills. The members are references, so the loop writes
    // straight into s, and an option that is not given leaves its default there.
    const struct {
        const QString& name;
        analysis::NumberRange& range;
    } ranges[] = {{objectiveName, s.objective},
                  {coefficientsName, s.coefficients},
                  {rightSidesName, s.rightHandSides},
                  {x1Name, s.x1},
                  {x2Name, s.x2}};
    for (const auto& r : ranges) {
        if (!parser.isSet(r.name)) {
            continue;
        }
        const auto read = rangeOf(r.name, parser.value(r.name));
        if (const Fault* f = std::get_if<Fault>(&read)) {
            return fail(*f);
        }
        r.range = std::get<analysis::NumberRange>(read);
    }
    if (parser.isSet(optimumName)) {
        // The match is case-sensitive after trimming: " several " is accepted, "Several" is
        // refused.
        const QString kind = parser.value(optimumName).trimmed();
        if (kind == QLatin1String("unique")) {
            s.optimumCount = analysis::OptimumCount::unique;
        } else if (kind == QLatin1String("several")) {
            s.optimumCount = analysis::OptimumCount::several;
        } else if (kind == QLatin1String("any")) {
            s.optimumCount = analysis::OptimumCount::any;
        } else {
            return fail(qs(t::badKind).arg(parser.value(optimumName)));
        }
    }
    if (parser.isSet(branchName)) {
        const auto read = rangeOf(branchName, parser.value(branchName));
        if (const Fault* f = std::get_if<Fault>(&read)) {
            return fail(*f);
        }
        s.branchLimits = true;
        s.branchMin = std::get<analysis::NumberRange>(read).low;
        s.branchMax = std::get<analysis::NumberRange>(read).high;
    }
    if (parser.isSet(gomoryName)) {
        const auto read = numberOf(gomoryName, parser.value(gomoryName));
        if (const Fault* f = std::get_if<Fault>(&read)) {
            return fail(*f);
        }
        const long long k = std::get<long long>(read);
        s.gomoryLimit = true;
        // Clamped to -1..100000 before the cast, without a message: -7 becomes -1 and 250000
        // becomes 100000.
        s.gomoryMax = k < -1 ? -1 : (k > 100000 ? 100000 : static_cast<int>(k));
    }
    // These flags work in the negative: giving one switches its setting off, leaving it out
    // switches the setting on, whatever the default in the settings was.
    s.roundingMisses = !parser.isSet(QStringLiteral("no-rounding"));
    s.fractional = !parser.isSet(QStringLiteral("no-fraction"));
    s.distinct = !parser.isSet(QStringLiteral("repeats"));

    // The folder is checked before generating, so a wrong path fails before that work is done. It
    // must exist already, as it is not created here.
    if (!parser.isSet(outName) || parser.value(outName).isEmpty()) {
        return fail(qs(t::noOutFolder));
    }
    const QString folder = parser.value(outName);
    if (!QFileInfo(folder).isDir()) {
        return fail(qs(t::outNotFolder).arg(QDir::toNativeSeparators(folder)));
    }
    const analysis::Generation g = analysis::generateVariants(s);
    if (g.status != analysis::GenerationStatus::done) {
        return fail(qs(g.message));
    }
    const VariantWrite w =
        writeVariantSet(folder, variantFiles(screens::keyed(g.variants), s.seed));
    if (!w.failure.isEmpty()) {
        return fail(w.failure);
    }
    // The count fills the first placeholder, then the folder and file names go in together, so a
    // percent sign in the folder's name cannot be mistaken for a placeholder.
    result.output << qs(t::setWritten)
                         .arg(s.count)
                         .arg(QDir::toNativeSeparators(folder),
                              w.written.join(QStringLiteral(", ")));
    return result;
}

} // namespace zv::ui
