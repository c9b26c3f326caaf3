// The one wording of a room's and a line's verdict: what a narrow column shows and the whole text
// with the clauses, reasons and figures a reviewer reads.
#include "core/planner/export/verdicts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/planner/export/check_rows.h"

namespace planner {
namespace {

// The two figures after the text stay 0, since the verdict cases compare only states and wordings;
// the checks that need figures are written out in full in the CheckRows test.
CheckResult Check(const char* clause, bool ok, const char* text) {
  return {clause, ok, text, 0, 0};
}

TEST(RoomVerdict, Cases) {
  RoomResult met;
  met.Checks = {Check("4.1", true, "уровень 80 дБА ≥ 75 дБА")};
  RoomResult failed;
  // Two failures share clause 4.1: the short form names the clause once, "п. 4.1, п. 4.4", while
  // the full text keeps both with their figures. The met 4.2 between them must appear in neither.
  failed.Checks = {Check("4.1", false, "уровень 70,0 дБА < 75 дБА"),
                   Check("4.1", false, "наибольший уровень 121,0 дБА > 120 дБА"),
                   Check("4.2", true, "превышение 20,0 дБА ≥ 15 дБА"),
                   Check("4.4", false, "верх 2,00 м < 2,3 м")};
  // The criteria of intelligibility are no clause of the code: named by themselves, not twice.
  RoomResult unintelligible;
  // Three ways of naming a failure: a numbered clause gets "п.", STI stands bare, and a check with
  // an empty clause is named by its own text, in the short form too.
  unintelligible.Checks = {
      Check("4.2", false, "превышение 12,0 дБА < 15 дБА"),
      Check("STI", false, "STI среднее 0,34 < 0,50; ≥ 0,45 в 2 % точек < 90 %"),
      Check("", false, "громкоговорители не подключены к линии")};
  // Neither checks nor a stop reason: the state must be NotChecked, so an empty list of checks
  // does not pass for a met one.
  RoomResult background;
  // A stopped calculation outweighs whatever checks a room still carries.
  RoomResult stopped = failed;
  // The copy keeps the three failed checks, yet the expected texts hold only the stop reason.
  stopped.Stopped = "Выбранного динамика не достаточно для указанных параметров";
  const struct {
    const char* What;
    RoomResult Room;
    VerdictState State;
    std::string Short;
    std::string Text;
  } cases[] = {
      {"met", met, VerdictState::Ok, "соответствует", "соответствует"},
      {"failed", failed, VerdictState::Failed, "не соответствует: п. 4.1, п. 4.4",
       "не соответствует — п. 4.1: уровень 70,0 дБА < 75 дБА; п. 4.1: наибольший уровень 121,0 "
       "дБА > 120 дБА; п. 4.4: верх 2,00 м < 2,3 м"},
      {"unintelligible", unintelligible, VerdictState::Failed,
       "не соответствует: п. 4.2, STI, громкоговорители не подключены к линии",
       "не соответствует — п. 4.2: превышение 12,0 дБА < 15 дБА; STI среднее 0,34 < 0,50; ≥ 0,45 в "
       "2 % точек < 90 %; громкоговорители не подключены к линии"},
      {"background", background, VerdictState::NotChecked, "не проверяется",
       "не проверяется — фоновое озвучивание"},
      {"stopped", stopped, VerdictState::NotCalculated, "не рассчитано",
       "не рассчитано — Выбранного динамика не достаточно для указанных параметров"},
  };
  for (const auto& c : cases) {
    const Verdict verdict = RoomVerdict(c.Room);
    EXPECT_EQ(verdict.State, c.State) << c.What;
    EXPECT_EQ(verdict.Short(), c.Short) << c.What;
    EXPECT_EQ(verdict.Text(), c.Text) << c.What;
    // Ties the verdict to the room's own ChecksOk() in each state, so a table and the model cannot
    // disagree about the same room.
    EXPECT_EQ(verdict.Failing(), !c.Room.ChecksOk()) << c.What;
  }
}

TEST(LineVerdict, Cases) {
  // Only the amplifier's figures are set; the loss and current keep their defaults, which must
  // therefore read as within the norm.
  LineResult fine;
  fine.AmplifierW = 360;
  fine.AmplifierMinW = 338.75;
  // An amplifier of 100 W for 181.25 W needed, 12.345 % lost, 2.5625 A on a section rated 14 A
  // would be fine; here rated 2 A.
  LineResult failed = fine;
  failed.AmplifierW = 100;
  // 181.25 lies exactly halfway and is expected as 181,3: halves round away from zero, where
  // printf's usual half-to-even would give 181,2.
  failed.AmplifierMinW = 181.25;
  failed.AmplifierOk = false;
  failed.LossPercent = 12.345;
  failed.LossOk = false;
  failed.CurrentA = 2.5625;
  failed.CurrentNormA = 2;
  failed.CurrentOk = false;
  LineResult lossOnly = fine;
  lossOnly.LossPercent = 7.5;
  // 7.5 % is over this line's 7 % but under the 10 % named in the case above, so the wording has
  // to take the bound from the line itself.
  lossOnly.LossBoundPercent = 7;
  lossOnly.LossOk = false;
  LineResult unknown;
  // A problem alone makes the line NotCalculated. The short form is feminine here, "не
  // рассчитана", against the room's "не рассчитано".
  unknown.Problem = "Материал «Серебро» не найден в таблице проводов";
  const struct {
    const char* What;
    LineResult Line;
    VerdictState State;
    std::string Short;
    std::string Text;
  } cases[] = {
      {"fine", fine, VerdictState::Ok, "в норме", "в норме"},
      {"failed", failed, VerdictState::Failed,
       "не в норме: мал усилитель, велики потери, ток выше нормы",
       "не в норме — усилитель 100 Вт меньше нужных 181,3 Вт; потери 12,35 % выше допустимых "
       "10 %; ток 2,56 А выше нормы сечения 2,0 А"},
      {"loss only", lossOnly, VerdictState::Failed, "не в норме: велики потери",
       "не в норме — потери 7,50 % выше допустимых 7 %"},
      {"unknown cable", unknown, VerdictState::NotCalculated, "не рассчитана",
       "не рассчитана — Материал «Серебро» не найден в таблице проводов"},
  };
  for (const auto& c : cases) {
    const Verdict verdict = LineVerdict(c.Line);
    EXPECT_EQ(verdict.State, c.State) << c.What;
    EXPECT_EQ(verdict.Short(), c.Short) << c.What;
    EXPECT_EQ(verdict.Text(), c.Text) << c.What;
    EXPECT_EQ(verdict.Failing(), !c.Line.Ok()) << c.What;
  }
}

// Every room is in the list of checks: one row per check, one for a room without any.
TEST(CheckRows, EveryRoomIsListed) {
  ProjectResults results;
  RoomResult checked;
  checked.Name = "Зал";
  checked.Checks = {{"4.1", true, "уровень 80 дБА ≥ 75 дБА", 80, 75},
                    {"4.2", false, "превышение 6,2 дБА < 15 дБА", 6.24, 15}};
  RoomResult stopped;
  stopped.Name = "Склад";
  stopped.Stopped = "Стоп";
  RoomResult background;
  background.Name = "Холл";
  results.Rooms = {checked, stopped, background};

  const std::vector<CheckRow> rows = CheckRows(results);
  // Two checks, one stopped room and one background room: 2 + 1 + 1 rows, in the rooms' order. The
  // assertion ends the test before a shorter list is indexed.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Outcome, "выполнено");
  EXPECT_FALSE(rows[0].Failing());
  EXPECT_EQ(rows[1].Outcome, "не выполнено");
  EXPECT_TRUE(rows[1].Failing());
  // The row carries the unrounded figure, though the check's text says 6,2.
  EXPECT_EQ(rows[1].Value, 6.24);
  // Rooms are numbered from 1 by their place in the project, not by row: the third row belongs to
  // room 2.
  EXPECT_EQ(rows[2].RoomNumber, 2);
  EXPECT_EQ(rows[2].Clause, "");
  EXPECT_EQ(rows[2].Outcome, "не рассчитано");
  EXPECT_EQ(rows[2].Text, "Стоп");
  EXPECT_TRUE(rows[2].Failing());
  // No value at all rather than 0, which would read as a measured figure.
  EXPECT_FALSE(rows[2].Value.has_value());
  EXPECT_EQ(rows[3].RoomNumber, 3);
  EXPECT_EQ(rows[3].Outcome, "не проверяется");
  EXPECT_EQ(rows[3].Text, "фоновое озвучивание");
  // Unlike the stopped room, a room with nothing to check does not count as failing.
  EXPECT_FALSE(rows[3].Failing());
}

}  // namespace
}  // namespace planner
