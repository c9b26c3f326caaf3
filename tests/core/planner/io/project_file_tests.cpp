/*
 * Exercises the project file's whole path: JSON text is parsed into a Project or refused with a
 * located message, a Project is serialised back to text, and files are read and saved on disk.
 * Most tests splice a few members into a minimal valid text, then compare either the parsed fields
 * or the exact error string, so a change of wording or of key order in a message fails here.
 * Syntax faults are located by line and column, faults of meaning by a key path such as
 * rooms[0].tap. Round trips are checked by parsing what was serialised, since equal projects have
 * to come back from their own text. The tests share no state; those that touch the disk each work
 * in a TempFolder of their own.
 */
#include "core/planner/io/project_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/planner/model/resolved_room.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

// Binary mode keeps the bytes as they are on disk. The empty braces are the end iterator, so a
// path that cannot be opened gives an empty string, which the parser then reports as an unexpected
// end at 1:1.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A text that fails to parse is recorded as a test failure with its message, yet the caller goes
// on with an empty Project, because ADD_FAILURE does not leave the test.
Project Parsed(const std::string& text) {
  Result<Project> read = ParseProject(text);
  if (!read) {
    ADD_FAILURE() << ErrorText(read.Err(), "p.json");
    return {};
  }
  // Value is called on an rvalue so that the project can be moved out; read is therefore not
  // const, unlike in ErrorOf.
  return std::move(read).Value();
}

// Success gives a fixed phrase instead of an empty string. A bad text that is wrongly accepted
// then shows up plainly in the comparison, and tests at a limit can compare with the phrase to
// state that the text is accepted.
std::string ErrorOf(const std::string& text) {
  const Result<Project> read = ParseProject(text);
  return read ? "(read without error)" : ErrorText(read.Err(), "p.json");
}

// A project of one room with the given members spliced into the room, or into the top.
std::string WithRoom(const std::string& roomMembers, const std::string& top = "") {
  // The pieces are joined as raw text, so the commas are the caller's duty: roomMembers starts
  // with one and top ends with one. The room is 6 by 6 by 3 m, and the limits quoted in the error
  // tests, such as x up to 6 and z up to 3, come from these figures.
  return "{\"format\": \"pa-project\", \"version\": 1," + top +
         " \"lines\": [{\"id\": \"L1\", \"length_m\": 100}],"
         " \"rooms\": [{\"name\": \"R\", \"length_m\": 6, \"width_m\": 6, \"ceiling_m\": 3" +
         roomMembers + "}]}";
}

TEST(ProjectFile, TheExampleReadsAndSurvivesARoundTrip) {
  const Project project = Parsed(ReadAll(PLANNER_EXAMPLE));
  // An ASSERT, because the lines below index Rooms; with the empty Project of a failed parse they
  // would read past the end.
  ASSERT_EQ(project.Rooms.size(), 8u);
  EXPECT_EQ(project.Name, "Школа № 5");
  EXPECT_EQ(project.Lines[0].Load, LineLoadModel::Spread);
  EXPECT_EQ(project.Lines[1].SectionMm2, 1.0);
  const Room& lobby = project.Rooms[1];
  EXPECT_EQ(lobby.Mount, MountType::Wall);
  EXPECT_EQ(lobby.MountHeightM, 2.6);
  EXPECT_EQ(FiguresOf(lobby.Speaker), (SpeakerFigures{20, 96}));  // QL-25 from the catalogue
  EXPECT_EQ(project.Rooms[3].Tap, 2);
  EXPECT_EQ(project.Rooms[6].Purpose, RoomPurpose::Sleeping);

  const std::string once = SerializeProject(project);
  // Two different checks: this one finds a field that is lost or altered on the way through the
  // text, the next one finds text that changes from one save to the next although the project is
  // the same.
  EXPECT_EQ(Parsed(once), project);
  EXPECT_EQ(SerializeProject(Parsed(once)), once);
  EXPECT_EQ(once.back(), '\n');
  EXPECT_NE(once.find("\"name\": \"Школа № 5\""), std::string::npos) << once;
  EXPECT_NE(once.find("\"section_mm2\": 1.5"), std::string::npos);  // the point, in every locale
}

TEST(ProjectFile, MissingKeysTakeTheFirstPagesDefaultsAndStayMissing) {
  // The room here has only its name and three sizes, so every other value checked below is a
  // default.
  const Project project = Parsed(WithRoom(""));
  const Room& room = project.Rooms[0];
  EXPECT_EQ(room.Speaker, Loudspeaker(*CatalogueModel::Named("QL-12")));
  EXPECT_EQ(room.Mount, MountType::Ceiling);
  EXPECT_EQ(room.Tap, 1);
  EXPECT_EQ(room.OverlapDb, 10);
  EXPECT_EQ(room.ListeningHeightCm, 150);
  EXPECT_EQ(room.NoiseDb, 70);
  // The mounting height and the angle have no default at reading: they stay empty, and Resolve
  // works them out later from the mounting type and the ceiling.
  EXPECT_FALSE(room.MountHeightM);
  EXPECT_FALSE(room.DirectivityDeg);
  EXPECT_EQ(project.Rules, "sp3-2009");
  EXPECT_EQ(project.AmplifierHeadroom, 1.25);
  const std::string text = SerializeProject(project);
  // Writing a resolved value here would freeze it in the file, and it would no longer follow a
  // later change of loudspeaker or ceiling.
  EXPECT_EQ(text.find("directivity_deg"), std::string::npos);
  EXPECT_EQ(text.find("mount_height_m"), std::string::npos);

  // A catalogue model brings its mounting type; the type brings its angles and height.
  Room given = Parsed(WithRoom(", \"loudspeaker\": \"QL-25\"")).Rooms[0];
  const ResolvedRoom wall = Resolve(given);
  EXPECT_EQ(wall.Mount, MountType::Wall);
  EXPECT_EQ(wall.DirectivityDeg, 120);
  EXPECT_EQ(wall.VerticalDeg, 180);
  EXPECT_EQ(wall.TiltDeg, 0);
  EXPECT_EQ(wall.MountHeightM, 3);
  // The same room is resolved again after only its ceiling changed: the height goes from 3 to 2.7,
  // which shows that it is worked out on each call and was not stored when the room was read.
  given.CeilingM = 2.7;
  EXPECT_EQ(Resolve(given).MountHeightM, 2.7);
  const ResolvedRoom horn = Resolve(Parsed(WithRoom(", \"loudspeaker\": \"QL-32\"")).Rooms[0]);
  EXPECT_EQ(horn.Mount, MountType::SquareHorn);
  EXPECT_EQ(horn.DirectivityDeg, 60);
  EXPECT_EQ(horn.VerticalDeg, 40);
  EXPECT_EQ(Resolve(Parsed(WithRoom("")).Rooms[0]).MountHeightM, 3);
  // A room type gives its noise level.
  EXPECT_EQ(Parsed(WithRoom(", \"room_type\": \"СПОРТЗАЛ\"")).Rooms[0].NoiseDb, 75);
}

// Figures that happen to be a catalogue model's stay figures, a model stays a model, and the
// room without a loudspeaker has the catalogue's QL-12, which a save then names.
TEST(ProjectFile, ALayoutTheEngineerOwnsIsReadAndWrittenBack) {
  // A count and a spacing may stand together; it is a count beside a list of placed loudspeakers
  // that is refused.
  const Project counted = Parsed(WithRoom(", \"count\": 7, \"spacing\": \"fewest\""));
  EXPECT_EQ(counted.Rooms[0].Count, 7);
  EXPECT_EQ(counted.Rooms[0].Spacing, LayoutSpacing::Fewest);
  EXPECT_EQ(Parsed(SerializeProject(counted)), counted);
  // As the JSON output writes them; an aim left out points down.
  const Project placed = Parsed(
      WithRoom(", \"loudspeakers\": [{\"x\": 0, \"y\": 6, \"z\": 2.5, \"aim_x\": 0, \"aim_y\": "
               "-0.866, \"aim_z\": -0.5}, {\"x\": 3.25, \"y\": 1, \"z\": 3}]"));
  ASSERT_EQ(placed.Rooms[0].Speakers.size(), 2u);
  // The order is x, y, z, then the three parts of the aim. The position lies on the room's edges,
  // x at 0 and y at 6, so both ends of the range are allowed, and the aim comes back exactly as
  // written.
  EXPECT_EQ(placed.Rooms[0].Speakers[0], (PlacedSpeaker{0, 6, 2.5, 0, -0.866, -0.5}));
  // z equals the 3 m ceiling, the highest place allowed. The three aim values were absent from the
  // text and come out as 0, 0, -1.
  EXPECT_EQ(placed.Rooms[0].Speakers[1], (PlacedSpeaker{3.25, 1, 3, 0, 0, -1}));
  // The count stays empty although two loudspeakers are listed. Were it filled in from the list,
  // the saved file would hold both keys and be refused on the next read.
  EXPECT_FALSE(placed.Rooms[0].Count);
  const std::string saved = SerializeProject(placed);
  EXPECT_EQ(Parsed(saved), placed);
  // The plural is searched for on purpose: the saved text does contain the key loudspeaker, for
  // the default model, and that does not match the longer word.
  EXPECT_EQ(SerializeProject(Parsed(WithRoom(""))).find("loudspeakers"), std::string::npos);
}

TEST(ProjectFile, AcousticsAndCriteriaAreReadAndWrittenBack) {
  // Each case pairs the members added to the room with the acoustics they should give, in the
  // order reverberation times, surface finishes, people. A single number becomes a list of one
  // time, a list of seven stays seven, and with surfaces the list of times is empty.
  const struct {
    std::string Members;
    RoomAcousticsInput Acoustics;
  } cases[] = {
      {", \"acoustics\": {\"reverberation_s\": 1.2}", {{1.2}, std::nullopt, std::nullopt}},
      {", \"acoustics\": {\"reverberation_s\": [2, 1.8, 1.6, 1.5, 1.4, 1.2, 1]}",
       {{2, 1.8, 1.6, 1.5, 1.4, 1.2, 1}, std::nullopt, std::nullopt}},
      {", \"acoustics\": {\"surfaces\": {\"floor\": \"linoleum\", \"ceiling\": "
       "\"mineral_tiles\", \"walls\": \"plaster\"}, \"people\": 30}",
       {{}, SurfaceFinishes{"linoleum", "mineral_tiles", "plaster"}, 30}},
  };
  for (const auto& c : cases) {
    // The noise spectrum and the intelligibility criterion are added to every case, so each form
    // of acoustics is also saved and read beside them.
    const Project project =
        Parsed(WithRoom(c.Members + ", \"noise_spectrum_db\": [6, 3, 0, -3, -6, -9, -12]",
                        "\"intelligibility\": \"sti-0.50\","));
    ASSERT_EQ(project.Rooms.size(), 1u) << c.Members;
    EXPECT_EQ(project.Rooms[0].Acoustics, c.Acoustics) << c.Members;
    EXPECT_EQ(project.Rooms[0].NoiseSpectrumDb, (std::vector<double>{6, 3, 0, -3, -6, -9, -12}));
    EXPECT_EQ(project.Intelligibility, "sti-0.50");
    const std::string saved = SerializeProject(project);
    EXPECT_EQ(Parsed(saved), project) << saved;
    EXPECT_EQ(SerializeProject(Parsed(saved)), saved);
  }
  // A file without them stays without them.
  const std::string plain = SerializeProject(Parsed(WithRoom("")));
  // The names are searched for anywhere in the text, which covers the project's own keys and the
  // room's in one pass.
  for (const char* key : {"acoustics", "noise_spectrum_db", "intelligibility"}) {
    EXPECT_EQ(plain.find(key), std::string::npos) << key;
  }
}

TEST(ProjectFile, ALoudspeakerIsSavedAsTheRoomHoldsIt) {
  // Read is what the room must hold after parsing, given as plain figures or as a catalogue model.
  // Saved is only a fragment of the output: the first case fixes the line breaks and indentation
  // of the nested object, the others just the value. The last case has no loudspeaker in the text,
  // and the default model is still written out by name.
  const struct {
    std::string Member;
    Loudspeaker Read;
    std::string Saved;
  } cases[] = {
      {", \"loudspeaker\": {\"power_w\": 3, \"sensitivity_db\": 90}", SpeakerFigures{3, 90},
       "\"loudspeaker\": {\n        \"power_w\": 3,\n        \"sensitivity_db\": 90\n      }"},
      {", \"loudspeaker\": {\"power_w\": 7.5, \"sensitivity_db\": 91}", SpeakerFigures{7.5, 91},
       "\"power_w\": 7.5"},
      {", \"loudspeaker\": \"QL-14\"", *CatalogueModel::Named("QL-14"),
       "\"loudspeaker\": \"QL-14\""},
      {"", *CatalogueModel::Named("QL-12"), "\"loudspeaker\": \"QL-12\""},
  };
  for (const auto& c : cases) {
    const Project project = Parsed(WithRoom(c.Member));
    ASSERT_EQ(project.Rooms.size(), 1u) << c.Member;
    EXPECT_EQ(project.Rooms[0].Speaker, c.Read) << c.Member;
    const std::string saved = SerializeProject(project);
    // Equality after a round trip would not show whether a model was written by name or as its
    // figures, so the text itself is searched.
    EXPECT_NE(saved.find(c.Saved), std::string::npos) << saved;
    EXPECT_EQ(Parsed(saved), project) << saved;
  }
}

// The column of the second "length_m" in WithRoom(", \"length_m\": 7"), counted by hand.
int DuplicateColumn() {
  const std::string text = WithRoom(", \"length_m\": 7");
  // The text holds the key three times: in the line, in the room, and in the spliced member. rfind
  // finds the last, which is the one reported as repeated. The whole text is a single line, so
  // adding 1 to the zero-based offset gives the column.
  return static_cast<int>(text.rfind("\"length_m\"")) + 1;  // the text is ASCII
}

TEST(ProjectFile, EveryKindOfBadFileNamesThePlaceOfItsFault) {
  // Columns count characters, not bytes: in the case with the stray x after the name, the Cyrillic
  // letter takes two bytes but one column, so x is at 14 and not 15. The counts 0, 10001 and
  // 9999999999 share one message, so the range has to be checked before the value is narrowed to
  // an int, which the last would overflow; 2.5 is refused earlier, as not whole.
  const struct {
    std::string Text;
    std::string Error;
  } cases[] = {
      {"", "p.json:1:1: неожиданный конец файла"},
      {"{\"format\": \"pa-project\",\n  \"version\": 1,\n  \"rooms\": [}",
       "p.json:3:13: ожидается значение"},
      {"{\"format\": \"pa-project\", \"version\": 1, \"rooms\": []",
       "p.json:1:51: неожиданный конец файла"},
      {"{\"name\": \"Ш\" x}", "p.json:1:14: ожидается «,» или «}»"},
      {"{\"name\" \"Ш\"}", "p.json:1:11: ожидается «:»"},
      {"{\"rooms\": [1 2]}", "p.json:1:14: ожидается «,» или «]»"},
      {"{1: 2}", "p.json:1:2: ожидается ключ в кавычках"},
      {"{\"a\": tru}", "p.json:1:10: недопустимое значение"},
      {"{\"a\": 1e999}", "p.json:1:11: число вне допустимого диапазона"},
      {"{\"format\": \"pa-project\", \"version\": 1, \"rooms\": []} []",
       "p.json:1:53: лишние символы после конца JSON"},
      {"{\"name\": \"\xff\"}", "p.json:1:11: недопустимая последовательность UTF-8"},
      {"[1]", "p.json: ожидается объект"},
      {"{\"version\": 1, \"rooms\": []}",
       "p.json: format: ожидается «pa-project»: это не файл проекта"},
      {"{\"format\": \"pa-project\", \"version\": 2, \"rooms\": []}",
       "p.json: version: версия 2 новее, чем понимает эта программа (1)"},
      {"{\"format\": \"pa-project\", \"version\": 1.5, \"rooms\": []}",
       "p.json: version: ожидается целое число"},
      {"{\"format\": \"pa-project\", \"version\": 1}", "p.json: rooms: обязательный ключ не задан"},
      {WithRoom("", "\"colour\": 1,"), "p.json: colour: неизвестный ключ"},
      {WithRoom(", \"colour\": 1"), "p.json: rooms[0].colour: неизвестный ключ"},
      {WithRoom(", \"length_m\": 7"),
       "p.json:1:" + std::to_string(DuplicateColumn()) + ": ключ rooms[0].length_m повторяется"},
      {"{\"format\": \"pa-project\",\n \"version\": 1,\n \"version\": 1, \"rooms\": []}",
       "p.json:3:2: ключ version повторяется"},
      {"{\"format\": \"pa-project\", \"version\": -1, \"rooms\": []}",
       "p.json: version: ожидается версия 1"},
      {WithRoom(", \"tap\": \"1/4\""), "p.json: rooms[0].tap: ожидается «1», «1/2» или «1/3»"},
      {WithRoom(", \"mount\": \"floor\""),
       "p.json: rooms[0].mount: ожидается одно из: ceiling, wall, horn-round, horn-square"},
      {WithRoom(", \"loudspeaker\": \"QL-99\""),
       "p.json: rooms[0].loudspeaker: неизвестная модель громкоговорителя «QL-99»"},
      {WithRoom(", \"loudspeaker\": \"QL-12\", \"mount\": \"wall\""),
       "p.json: rooms[0].mount: модель QL-12 устанавливается как «ceiling»"},
      {WithRoom(", \"loudspeaker\": {\"power_w\": -3, \"sensitivity_db\": 90}"),
       "p.json: rooms[0].loudspeaker.power_w: ожидается положительное число"},
      {WithRoom(", \"loudspeaker\": {\"power_w\": 3}"),
       "p.json: rooms[0].loudspeaker.sensitivity_db: обязательный ключ не задан"},
      {WithRoom(", \"mount_height_m\": 3.5"),
       "p.json: rooms[0].mount_height_m: громкоговоритель не может быть выше потолка"},
      {WithRoom(", \"noise_db\": 60, \"room_type\": \"ТЕАТР\""),
       "p.json: rooms[0].room_type: задается либо noise_db, либо room_type"},
      {WithRoom(", \"room_type\": \"ЦИРК\""),
       "p.json: rooms[0].room_type: неизвестный тип помещения «ЦИРК»"},
      {WithRoom(", \"line\": \"L9\""), "p.json: rooms[0].line: линия «L9» не описана в lines"},
      {WithRoom(", \"overlap_db\": \"15\""), "p.json: rooms[0].overlap_db: ожидается число"},
      {WithRoom(", \"spacing\": \"densest\""),
       "p.json: rooms[0].spacing: ожидается одно из: calculated, edge-to-edge, minimum-overlap, "
       "centre-to-centre, fewest"},
      {WithRoom(", \"count\": 0"), "p.json: rooms[0].count: ожидается целое число от 1 до 10000"},
      {WithRoom(", \"count\": 10001"),
       "p.json: rooms[0].count: ожидается целое число от 1 до 10000"},
      {WithRoom(", \"count\": 9999999999"),
       "p.json: rooms[0].count: ожидается целое число от 1 до 10000"},
      {WithRoom(", \"count\": 2.5"), "p.json: rooms[0].count: ожидается целое число"},
      {WithRoom(", \"loudspeakers\": []"),
       "p.json: rooms[0].loudspeakers: ожидается хотя бы один громкоговоритель"},
      {WithRoom(", \"loudspeakers\": {}"), "p.json: rooms[0].loudspeakers: ожидается массив"},
      {WithRoom(", \"count\": 2, \"loudspeakers\": [{\"x\": 1, \"y\": 1, \"z\": 3}]"),
       "p.json: rooms[0].loudspeakers: задается либо count, либо loudspeakers"},
      {WithRoom(", \"loudspeakers\": [{\"x\": 1, \"y\": 1, \"z\": 3}, {\"x\": 6.5, \"y\": 1, "
                "\"z\": 3}]"),
       "p.json: rooms[0].loudspeakers[1].x: ожидается число от 0 до 6"},
      {WithRoom(", \"loudspeakers\": [{\"x\": 1, \"y\": 1, \"z\": 3.1}]"),
       "p.json: rooms[0].loudspeakers[0].z: ожидается число от 0 до 3"},
      {WithRoom(", \"loudspeakers\": [{\"x\": 1, \"z\": 3}]"),
       "p.json: rooms[0].loudspeakers[0].y: обязательный ключ не задан"},
      {WithRoom(", \"loudspeakers\": [{\"x\": 1, \"y\": 1, \"z\": 3, \"aim_z\": 0}]"),
       "p.json: rooms[0].loudspeakers[0].aim_z: направление не задано: все три составляющие "
       "равны 0"},
      {WithRoom(", \"loudspeakers\": [{\"x\": 1, \"y\": 1, \"z\": 3, \"colour\": 1}]"),
       "p.json: rooms[0].loudspeakers[0].colour: неизвестный ключ"},
      {WithRoom(", \"overlap_db\": true"), "p.json: rooms[0].overlap_db: ожидается число"},
      {WithRoom("", "\"rules\": \"nfpa-72\","),
       "p.json: rules: неизвестный набор правил «nfpa-72» (есть: sp3-2009)"},
      {WithRoom("", "\"amplifier_headroom\": 0.9,"),
       "p.json: amplifier_headroom: ожидается число от 1 до 10"},
      {WithRoom("", "\"max_loss_percent\": 100,"),
       "p.json: max_loss_percent: ожидается число больше 0 и меньше 100"},
      {"{\"format\": \"pa-project\", \"version\": 1, \"lines\": [{\"id\": \"L1\", \"length_m\": 1,"
       " \"material\": \"Золото\"}], \"rooms\": []}",
       "p.json: lines[0].material: ожидается материал из таблицы: Медь, Алюминий, Железо, Сталь, "
       "Никелин, Манганин, Нихром"},
      {"{\"format\": \"pa-project\", \"version\": 1, \"lines\": [{\"id\": \"L1\", \"length_m\": 1},"
       " {\"id\": \"L1\", \"length_m\": 2}], \"rooms\": []}",
       "p.json: lines[1].id: линия «L1» уже описана"},
      {"{\"format\": \"pa-project\", \"version\": 1, \"lines\": [{\"id\": \"L1\", \"length_m\": 1,"
       " \"temperature_c\": -80}], \"rooms\": []}",
       "p.json: lines[0].temperature_c: ожидается число от -70 до 500"},
      {WithRoom(", \"acoustics\": {\"reverberation_s\": [1, 1.1, 1.2, 1.2, 1.1, 1]}"),
       "p.json: rooms[0].acoustics.reverberation_s: ожидается одно время реверберации или семь, "
       "по октавам от 125 до 8000 Гц (задано 6)"},
      {WithRoom(", \"acoustics\": {\"reverberation_s\": [1, 1, 1, 0, 1, 1, 1]}"),
       "p.json: rooms[0].acoustics.reverberation_s[3]: ожидается положительное число"},
      {WithRoom(", \"acoustics\": {\"reverberation_s\": [1, 1, \"1\", 1, 1, 1, 1]}"),
       "p.json: rooms[0].acoustics.reverberation_s[2]: ожидается число"},
      {WithRoom(", \"acoustics\": {\"reverberation_s\": 0}"),
       "p.json: rooms[0].acoustics.reverberation_s: ожидается положительное число"},
      {WithRoom(", \"acoustics\": {}"),
       "p.json: rooms[0].acoustics: задается либо reverberation_s, либо surfaces"},
      {WithRoom(", \"acoustics\": {\"reverberation_s\": 1, \"people\": 20}"),
       "p.json: rooms[0].acoustics.people: people задается только вместе с surfaces: время "
       "реверберации уже учитывает людей"},
      {WithRoom(", \"acoustics\": {\"surfaces\": {\"floor\": \"linoleum\", \"ceiling\": "
                "\"marble\", \"walls\": \"plaster\"}}"),
       "p.json: rooms[0].acoustics.surfaces.ceiling: неизвестная отделка «marble» (есть: "
       "concrete, brick, plaster, plasterboard, mineral_tiles, carpet, linoleum, wood, "
       "wood_joists, glass, ceramic, curtains, seats, audience)"},
      {WithRoom(", \"acoustics\": {\"surfaces\": {\"floor\": \"linoleum\", \"walls\": "
                "\"plaster\"}}"),
       "p.json: rooms[0].acoustics.surfaces.ceiling: обязательный ключ не задан"},
      {WithRoom(", \"acoustics\": {\"surfaces\": {\"floor\": \"linoleum\", \"ceiling\": "
                "\"plaster\", \"walls\": \"plaster\"}, \"people\": -1}"),
       "p.json: rooms[0].acoustics.people: ожидается целое число от 0 до 1000000"},
      {WithRoom(", \"noise_spectrum_db\": [0, 0, 0, 0, 0, 0]"),
       "p.json: rooms[0].noise_spectrum_db: ожидается семь уровней, по октавам от 125 до 8000 Гц "
       "(задано 6)"},
      {WithRoom(", \"noise_spectrum_db\": 3"),
       "p.json: rooms[0].noise_spectrum_db: ожидается массив чисел"},
      {WithRoom("", "\"intelligibility\": \"sti-0.60\","),
       "p.json: intelligibility: неизвестные требования к разборчивости «sti-0.60» (есть: "
       "sti-0.50)"},
      {"{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [{}, {\"name\": \"B\"}]}",
       "p.json: rooms[0].name: обязательный ключ не задан"},
  };
  for (const auto& c : cases) {
    // The whole message is compared, place included, and the input is printed on failure because
    // the cases have no names.
    EXPECT_EQ(ErrorOf(c.Text), c.Error) << c.Text;
  }
}

// The value that fails, for each size of a room, by its place among several rooms.
TEST(ProjectFile, ARoomSizeThatIsNoPositiveNumberIsNamedByItsRoom) {
  // Three keys with three bad values make nine texts. In each, only one size of the fourth room is
  // wrong, so the path must say rooms[3] and name that key.
  for (const char* key : {"length_m", "width_m", "ceiling_m"}) {
    // The value -1e-300 is tiny but negative, so it must get the message about a positive number
    // and not the one about sizes under a centimetre: the sign is judged first.
    for (const char* bad : {"0", "-2", "-1e-300"}) {
      std::string rooms;
      for (int i = 0; i < 4; ++i) {
        const std::string value = i == 3 ? bad : "5";
        rooms += std::string(i ? "," : "") + "{\"name\": \"R" + std::to_string(i) + "\"";
        for (const char* k : {"length_m", "width_m", "ceiling_m"}) {
          // The key is wrapped in a std::string so that == compares the characters; between two
          // const char pointers it would compare addresses.
          rooms += std::string(", \"") + k + "\": " + (k == std::string(key) ? value : "5");
        }
        rooms += "}";
      }
      const std::string text =
          "{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [" + rooms + "]}";
      EXPECT_EQ(ErrorOf(text),
                std::string("p.json: rooms[3].") + key + ": ожидается положительное число")
          << text;
    }
  }
  EXPECT_EQ(ErrorOf("{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [{\"name\": \"R\","
                    " \"length_m\": 1001, \"width_m\": 6, \"ceiling_m\": 3}]}"),
            "p.json: rooms[0].length_m: ожидается положительное число не больше 1000");
  // Below a centimetre, down to denormal figures, a size is refused too; a centimetre is not.
  const auto withSize = [](const std::string& key, const std::string& value) {
    std::string room = "{\"name\": \"R\"";
    for (const std::string k : {"length_m", "width_m", "ceiling_m", "mount_height_m"}) {
      // The mounting height is 2 m under a 5 m ceiling, unless the ceiling is the size under test,
      // when it takes the ceiling's value. With a ceiling of 0.01 and a height of 2 the room would
      // be refused for a loudspeaker above the ceiling, and the limit itself would go untested.
      room += ", \"" + k + "\": " +
              (k == key || (k == "mount_height_m" && key == "ceiling_m") ? value
               : k == "mount_height_m"                                   ? "2"
                                                                         : "5");
    }
    return "{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [" + room + "}]}";
  };
  for (const char* key : {"length_m", "width_m", "ceiling_m", "mount_height_m"}) {
    // 0.0099 is just under the limit, and 1e-320 is a denormal double. It must still parse as a
    // number and be refused for its size, unlike 1e999 in the table above, which is out of range
    // while being parsed.
    for (const char* tiny : {"0.0099", "1e-70", "1e-320"}) {
      EXPECT_EQ(ErrorOf(withSize(key, tiny)), std::string("p.json: rooms[0].") + key +
                                                  ": ожидается размер не меньше 1 см (0.01 м)")
          << key << " " << tiny;
    }
    EXPECT_EQ(ErrorOf(withSize(key, "0.01")), "(read without error)") << key;
  }
}

// A name longer than a workbook's cell takes is refused where it stands; one exactly as long is
// read, in characters, not bytes.
TEST(ProjectFile, ANameLongerThanAWorkbookCellIsRefused) {
  std::string longest;
  // Each letter takes two bytes in UTF-8, so the name is 32767 characters but 65534 bytes; a limit
  // counted in bytes would refuse it.
  for (int i = 0; i < 32767; ++i) {
    longest += "Ж";
  }
  // The text is written out here because WithRoom fixes the room's name. This covers a room's name
  // at the limit, the next check the project's name one character over it.
  EXPECT_EQ(ErrorOf("{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [{\"name\": \"" +
                    longest + "\", \"length_m\": 6, \"width_m\": 6, \"ceiling_m\": 3}]}"),
            "(read without error)");
  EXPECT_EQ(ErrorOf(WithRoom("", "\"name\": \"" + longest + "Ж\",")),
            "p.json: name: текст длиннее 32 767 знаков (32768): столько не вмещает ячейка книги");
}

// The sixty-fifth bracket is named by its line and column, not by a path of 64 levels.
TEST(ProjectFile, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  // The limit has to act while the brackets are being read: a parser that recursed through all
  // 100000 levels first could run out of stack before it reported anything.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(ErrorOf(deep), "p.json:1:65: вложенность глубже 64 уровней");
  // Brackets inside the string do not count as levels, but the enclosing object does. It is level
  // 1, so the 63rd array is level 64 and the 64th is one too many, at column 11 + 64 = 75.
  EXPECT_EQ(ErrorOf("{\"rooms\": \"[[[\",\n  \"lines\": " + std::string(70, '[')),
            "p.json:2:75: вложенность глубже 64 уровней");  // 11 characters, then the 64th "["
}

TEST(ProjectFile, ReadingAFileThatIsNoProjectSaysWhyAndWaitsForNothing) {
  TempFolder folder;
  const auto error = [](const std::string& path) {
    // The real path is opened, but the message is built with a fixed name, so the expected texts
    // do not depend on where the temporary folder lies.
    const Result<Project> read = ReadProjectFile(path);
    return read ? "(read)" : ErrorText(read.Err(), "p.json");
  };
  EXPECT_EQ(error(folder.File("missing.json")), "p.json: файл не найден");
  EXPECT_EQ(error(folder.Path()), "p.json: это папка, а не файл");
  // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
  // The kind of file must be checked without such an open, or this test would hang instead of
  // failing.
  ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
  EXPECT_EQ(error(folder.File("pipe")), "p.json: это не обычный файл");
  folder.Write("p.json", WithRoom(""));
  EXPECT_TRUE(ReadProjectFile(folder.File("p.json")));
}

TEST(ProjectFile, SavingReplacesTheFileWholeAndRefusesAProjectItCouldNotReadBack) {
  TempFolder folder;
  Project project = Parsed(ReadAll(PLANNER_EXAMPLE));
  // An older file is put in place first, so the save has something to replace; the comparison
  // below would show any of it left over.
  folder.Write("p.json", "old");
  EXPECT_TRUE(SaveProjectFile(folder.File("p.json"), project));
  EXPECT_EQ(folder.Read("p.json"), SerializeProject(project));

  project.Rooms[2].WidthM = -1;
  const Status refused = SaveProjectFile(folder.File("p.json"), project);
  ASSERT_FALSE(refused);
  // The message carries the path of the file and the same key path that a reader would be given
  // for this value.
  EXPECT_EQ(refused.Err().Text(), "Проект не сохранен: " + folder.File("p.json") +
                                      ": rooms[2].width_m: ожидается положительное число");
  // CheckProject finds the same fault with no file involved, and gives its place as a separate
  // field.
  EXPECT_EQ(CheckProject(project).Err().Place, "rooms[2].width_m");
  // Restoring the width serves two checks: 12 is the value the untouched file must still hold, and
  // the project is valid again, so the next save can fail only because of its folder.
  project.Rooms[2].WidthM = 12;
  EXPECT_EQ(Parsed(folder.Read("p.json")).Rooms[2].WidthM, 12);  // the old file is intact

  const Status missing = SaveProjectFile(folder.File("gone/p.json"), project);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.Err().Text().find("Папка не найдена"), std::string::npos)
      << missing.Err().Text();
  // One entry is left after one good save and two refused ones: p.json itself. No temporary file
  // stays behind, and the missing folder was not created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace planner

namespace planner {
namespace {

// A project of one room on the given floor members (an outline or sides) and further members.
std::string WithFloor(const std::string& floorMembers, const std::string& more = "") {
  // Unlike in WithRoom, floorMembers takes no comma at either end, while more starts with one.
  // There is no lines section, so a search of the saved text for length_m can only hit the room.
  return "{\"format\": \"pa-project\", \"version\": 1,"
         " \"rooms\": [{\"name\": \"R\", " +
         floorMembers + ", \"ceiling_m\": 3" + more + "}]}";
}

// An L inside a 10 by 8 m rectangle, with the corner from x 4 to 10 and y 4 to 8 cut out: 80 - 24
// = 56 square metres.
constexpr const char* kLOutline = "\"outline\": [[0, 0], [10, 0], [10, 4], [4, 4], [4, 8], [0, 8]]";

TEST(ProjectFile, AnOutlineWithItsFloorAndOriginIsReadAndWrittenBack) {
  const Project project =
      Parsed(WithFloor(std::string("\"floor\": \"2 этаж\", \"origin\": [120.5, -3], ") + kLOutline,
                       ", \"loudspeakers\": [{\"x\": 2, \"y\": 7, \"z\": 3}]"));
  ASSERT_EQ(project.Rooms.size(), 1u);
  const Room& room = project.Rooms[0];
  EXPECT_EQ(room.Outline, (PlanPolygon{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}}));
  EXPECT_EQ(room.Floor, "2 этаж");
  // The origin may be negative and lie far from zero; the outline's corners are kept as given and
  // not shifted by it.
  EXPECT_EQ(room.Origin, (PlanPoint{120.5, -3}));
  const std::string once = SerializeProject(project);
  EXPECT_EQ(Parsed(once), project);
  EXPECT_EQ(SerializeProject(Parsed(once)), once);
  EXPECT_NE(once.find("\"outline\": [\n        [\n          0,\n          0\n        ],"),
            std::string::npos)
      << once;
  // A room takes either an outline or its two sides, so a saved length beside the outline would
  // make the file unreadable.
  EXPECT_EQ(once.find("length_m"), std::string::npos) << once;

  // The first page takes the area and the enclosing rectangle's long side: 56 m² as 10 × 5.6 m.
  const ResolvedRoom r = Resolve(room);
  // The length is the longer side of the enclosing rectangle, and the width is the area divided by
  // it, 56 / 10 = 5.6, so that length times width still gives the true area. The rectangle's real
  // other side, 8, is kept apart in BoxWidthM.
  EXPECT_DOUBLE_EQ(r.LengthM, 10);
  EXPECT_DOUBLE_EQ(r.WidthM, 5.6);
  EXPECT_DOUBLE_EQ(r.BoxWidthM, 8);
  EXPECT_DOUBLE_EQ(FloorArea(r), 56);
  EXPECT_EQ(r.Origin, (PlanPoint{120.5, -3}));

  // A rectangle without a storey or an origin is written as before, neither key added.
  const std::string plain = SerializeProject(Parsed(WithFloor("\"length_m\": 6, \"width_m\": 4")));
  // This room has no acoustics, whose surfaces also have a key named floor, so a match could only
  // be the storey.
  EXPECT_EQ(plain.find("floor"), std::string::npos);
  EXPECT_EQ(plain.find("origin"), std::string::npos);
  EXPECT_EQ(plain.find("outline"), std::string::npos);
}

TEST(ProjectFile, ABadOutlineIsRefusedAtItsCorner) {
  // The path counts corners from 0, the words of the message from 1, so outline[3] goes with
  // corner 4. In the crossing case the wall from corner 4 runs from (4, 3) back to (0, 0) and
  // meets the wall from (4, 0) to (0, 3). In the case of close corners the gap is 3 mm by 4 mm,
  // which is 5 mm and under the 1 cm limit.
  const struct {
    std::string Text;
    std::string Error;
  } cases[] = {
      {WithFloor(std::string(kLOutline) + ", \"length_m\": 6"),
       "p.json: rooms[0].length_m: задается либо outline, либо length_m и width_m"},
      {WithFloor("\"outline\": [[0, 0], [4, 0]]"),
       "p.json: rooms[0].outline: ожидается не меньше трех углов (задано 2)"},
      {WithFloor("\"outline\": [[0, 0], [4], [4, 3]]"),
       "p.json: rooms[0].outline[1]: ожидается точка [x, y] в метрах"},
      {WithFloor("\"outline\": [[0, 0], [4, 0], [0, 3], [4, 3]]"),
       "p.json: rooms[0].outline[3]: стена от угла 4 пересекает стену от угла 2"},
      {WithFloor("\"outline\": [[0, 0], [4, 0], [4, 3], [4.003, 3.004], [0, 3]]"),
       "p.json: rooms[0].outline[3]: угол 4 ближе 1 см к углу 3"},
      {WithFloor("\"outline\": [[0, 0], [4, 0], [2, 0.001]]"),
       "p.json: rooms[0].outline[0]: углы лежат почти на одной прямой: контур не ограничивает "
       "площадь"},
      {WithFloor("\"outline\": [[0, 0], [1001, 0], [1001, 1], [0, 1]]"),
       "p.json: rooms[0].outline: помещение длиннее 1000 м"},
      {WithFloor("\"outline\": [[0, 0], [4, 0], [4, 3e9]]"),
       "p.json: rooms[0].outline[2][1]: ожидается число от -1000000 до 1000000"},
      {WithFloor("\"length_m\": 6, \"width_m\": 4, \"origin\": [1, 2, 3]"),
       "p.json: rooms[0].origin: ожидается точка [x, y] в метрах"},
      // In the notch of the L, though inside its enclosing rectangle.
      {WithFloor(kLOutline, ", \"loudspeakers\": [{\"x\": 7, \"y\": 6, \"z\": 3}]"),
       "p.json: rooms[0].loudspeakers[0].x: громкоговоритель вне контура помещения"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf(c.Text), c.Error) << c.Text;
  }
}

}  // namespace
}  // namespace planner
