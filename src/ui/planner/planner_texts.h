// The planner window's Russian names of the project's choices and its number texts: what a table
// cell shows and which item of an editor's list stands for which value.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "core/coverage/coverage_types.h"
#include "core/numbers/number_locale.h"
#include "core/planner/model/project.h"
#include "core/planner/model/room_edits.h"

QString MountName(MountType mount);
QString PurposeName(planner::RoomPurpose purpose);
QString SpacingName(planner::LayoutSpacing spacing);
QString LoadName(planner::LineLoadModel load);
QString TapName(int tap);
QString AcousticsKindName(planner::AcousticsKind kind);
QString FinishName(const std::string& id);

// The items of the editors' lists, in the order of the enumerations.
QStringList MountNames();
QStringList PurposeNames();
QStringList SpacingNames();
QStringList LoadNames();
QStringList TapNames();
QStringList AcousticsKindNames();
QStringList FinishNames();
QStringList SpeakerModelNames();  // the catalogue's models, "ПРОЧИЕ" left out
QString OtherSpeakerName();       // "ПРОЧИЕ": a loudspeaker of the user's own figures
QStringList RoomTypeNames();
QStringList MaterialNames();
QStringList SectionItems();

// The loudspeaker as a cell shows it: the model, or its own power and sensitivity.
QString SpeakerName(const planner::Loudspeaker& speaker, const NumberLocale& locale);

// Numbers as the user writes them: shortest form, or a fixed count of decimals.
QString NumberText(double value, const NumberLocale& locale);
QString FixedText(double value, int decimals, const NumberLocale& locale);
// A text of the core's (a check's figures, a verdict's reason, a warning), which writes its figures
// with the Russian decimal comma, with the user's decimal separator in their place, so that the
// window's explanations read as its tables do. A comma between two digits is always a figure's:
// the core's lists put a blank after theirs.
QString InUserSeparators(const std::string& coreText, const NumberLocale& locale);

// The number a text the user typed holds (with the point or the user's separator); no value
// when the whole text is not a number.
std::optional<double> ReadNumber(const QString& text, const NumberLocale& locale);

// A path as the core takes it: the bytes the file system uses for the name.
std::string PathBytes(const QString& path);

// Marks of a check result.
inline const QString kOkMark = QStringLiteral("✔");
inline const QString kFailMark = QStringLiteral("✘");
