// Acting as an ordinary user inside a test. Root writes whatever a file's mode says, so a test of
// permissions run as root takes the ids of "nobody" for the part that must be refused; a test run
// by an ordinary user goes on as that user.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <string>

class OrdinaryUser {
 public:
  static constexpr uid_t kNobody = 65534;

  // Hands a file or folder to the user the test acts as, so that the test can work there.
  static bool Own(const std::string& path) {
    return ::geteuid() != 0 || ::chown(path.c_str(), kNobody, kNobody) == 0;
  }

  OrdinaryUser() {
    if (::geteuid() != 0) {
      ok_ = true;
      return;
    }
    ok_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    switched_ = ok_;
  }
  ~OrdinaryUser() {
    if (switched_) {
      // The saved ids are still root's, so the way back is open.
      [[maybe_unused]] const int uid = ::seteuid(0);
      [[maybe_unused]] const int gid = ::setegid(0);
    }
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

  // False when the ids could not be changed; the test then has nothing to show.
  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
  bool switched_ = false;
};
