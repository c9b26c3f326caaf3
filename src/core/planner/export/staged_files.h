// Files written as one: each is made complete as a temporary file beside the file it replaces,
// and all of them are put in place only when every one is ready. A failure on the way (a full
// disk, a folder where a file should be, a file that must not be replaced) leaves every old file
// as it was and no temporary file behind.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/planner/model/result.h"

namespace planner {

class StagedFiles {
 public:
  StagedFiles() = default;
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;
  // Removes whatever was staged and not put in place.
  ~StagedFiles();

  // A file no output may replace, such as the project being exported; compared by device and
  // inode, so that another path or a link to it is refused as well. A missing file is ignored.
  void Protect(const std::string& path);

  // Stages the file `name` inside `folder` (which must exist). A link standing there is followed
  // only to a file inside the same folder: a folder export never writes anywhere else.
  Status AddInFolder(const std::string& folder, const std::string& name, const std::string& bytes);

  // Stages the file at `path`. A link standing there is followed to the file it leads to, which
  // is replaced and the link kept.
  Status AddFile(const std::string& path, const std::string& bytes);

  // The same in two steps, for files made on several threads: a place is taken (what stands
  // there looked at, the file claimed for this run) on one thread, in the order the files are
  // to be put in place, and filled later from any thread, once its bytes are made. No place may
  // be taken while places are being filled.
  using Place = std::size_t;
  Result<Place> PlaceInFolder(const std::string& folder, const std::string& name);
  Result<Place> PlaceFile(const std::string& path);
  // Writes the place's temporary file complete and starts sending it to the disk; safe to call
  // for different places at once.
  Status Fill(Place place, std::string_view bytes);

  // Waits until every staged file is on the disk (once for each file system), puts each in its
  // place and syncs each folder once. Every place taken must have been filled.
  Status Commit();

 private:
  // Waits until every staged file's data is on the disk; `folders` are the folders they are in.
  Status SyncData(const std::vector<std::string>& folders) const;

  struct Staged {
    std::string Shown;   // the path as the user gave it, for messages
    std::string Target;  // the file that is replaced
    std::string Temp;    // the complete new file beside it; empty until it is filled
    mode_t Mode = 0;     // the new file's permissions
  };

  Result<Place> Claim(const std::string& shown, const std::string& folder, bool withinFolder);
  // The folder with its links resolved, looked up once per folder of a run.
  const std::string& RealFolder(const std::string& folder);

  std::vector<Staged> staged_;
  std::vector<std::pair<dev_t, ino_t>> protected_;
  std::set<std::pair<dev_t, ino_t>> targets_;
  std::unordered_set<std::string> targetPaths_;
  std::map<std::string, std::string> realFolders_;
};

}  // namespace planner
