// Runs a program as a separate process and reports what it did: its standard
// output and error, named files it left, the exit status or the signal that
// ended it, CPU time (user + system), wall time and peak resident memory. The
// CPU time and the peak are the program's own, from the rusage of the program
// alone as the small launcher beside the tools (setter-launch) reaps it: none
// of the caller's memory counts. A run past its wall-time limit is killed
// with its whole process group. Standard input is a regular file (the caller's
// file, or an in-memory one), so a program sees the input a judge gives it.
// This is the one way the tools, the tests and the bench run a program.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace proc {

// What to run and what to give it.
struct Command {
    std::string program;            // path of the executable (no PATH search)
    std::vector<std::string> args;  // argv[1...]
    std::string argv0;              // argv[0]; empty: the program path as given

    std::string stdin_text;           // standard input, unless one of the two below is set
    std::string stdin_path;           // standard input read from this file (opened as is)
    bool stdin_is_directory = false;  // standard input is a directory: open, but no read works
    std::string stdout_path;          // standard output written to this file, opened as it is
                                      // (the full device, say); then Result::out stays empty

    // The working directory. With `dir` set the run happens there, in a
    // directory the caller owns, which is emptied before the run (a parallel
    // worker reuses one). Otherwise a run that names files, directories, links or
    // read-backs, or sets `scratch` or `read_only_dir`, gets a fresh scratch
    // directory, removed afterwards; any other run keeps the caller's working directory.
    std::string dir;
    bool scratch = false;
    std::vector<std::pair<std::string, std::string>> files;   // written into the directory first
    std::vector<std::pair<std::string, std::string>> copies;  // copied there first: name, the
                                                              // file copied (streamed, any size)
    std::vector<std::string>
        directories;  // created there first (a name that is there, but no file)
    std::vector<std::pair<std::string, std::string>> links;  // symbolic links made there first:
                                                             // name, target
    std::vector<std::string> read_back;  // files read back after the run (regular files only)
    // The directory takes no new file during the run (mode 0555, restored after
    // it). As root the program runs without the capability that overrides the
    // permission bits; read_only_dir_unavailable() says where that cannot hold.
    bool read_only_dir = false;

    std::vector<std::pair<std::string, std::string>> env;  // added to the inherited environment

    // Run as a judge host runs a submission: in a sandbox (bubblewrap) that
    // holds the system's /usr, /lib, /lib64, /bin and /etc read-only, /proc,
    // and a /dev of null, random and urandom alone; no network, processes
    // and IPC of its own, an unprivileged user, the working folder / and
    // nothing writable, no /tmp. The program itself is copied in; of the
    // caller's files it sees none, its standard input and output only as the
    // descriptors it is given. The environment is PATH and `env` alone. A run
    // that names files (a working directory) has that directory, writable,
    // as its working folder /files. sandbox_unavailable() says where no
    // sandbox can start.
    bool sandbox = false;

    double wall_limit = 300;     // seconds of wall time before the group is killed; 0: none
    double cpu_limit = 0;        // RLIMIT_CPU in seconds, rounded up; 0: none
    long address_space_mib = 0;  // RLIMIT_AS; 0: none (sanitizer builds need none)
    long output_limit_mib = 0;   // RLIMIT_FSIZE, which also bounds standard output; 0: none
    // The program's addresses the same on every run (no address space
    // randomisation): a read of memory it never wrote then gives the same
    // bytes each time, so such a program fails or passes alike on every run.
    bool fixed_layout = false;
};

// What came back.
struct Result {
    int status = -1;            // exit status; -1 when a signal ended the run
    int signal = 0;             // the signal that ended it; 0 when it exited
    bool timed_out = false;     // killed at the wall-time limit
    bool cpu_exceeded = false;  // ended by the CPU limit (SIGXCPU, or killed past it)
    std::string out, err;
    std::map<std::string, std::optional<std::string>> files;  // read-backs; nullopt: absent
    double cpu_seconds = 0;                                   // user + system time of the child
    double wall_seconds = 0;
    long peak_kib = 0;  // peak resident set of the program (0: killed before it was known)

    bool exited_zero() const { return signal == 0 && !timed_out && status == 0; }
    // "exit status 0", "signal 11 (Segmentation fault)", "killed at the 2 s time limit", ...
    std::string ending() const;
};

// Runs the program and waits for it. Throws std::runtime_error when it could
// not be started at all (no such file, not executable, no scratch directory).
Result run(const Command& command);

// Why a read-only working directory would not keep a run from creating files
// in it here (root without the right to drop that capability, or a file
// system that ignores the mode); empty where it holds. Tried once.
const std::string& read_only_dir_unavailable();

// Why no sandboxed run can start here (no bwrap on the PATH, no user
// namespaces); empty where one can. Tried once.
const std::string& sandbox_unavailable();

// Where a sandboxed run's working directory is made: the sandbox's user
// must pass through every folder above it, and a TMPDIR of root's own may
// be closed to it, so root's go in /tmp; anyone else's in the system's
// temporary directory, which the sandbox's user (themselves) can reach.
std::string sandbox_scratch_parent();

// The program's path on the PATH (/usr/bin:/bin without one), or "".
std::string find_program(const std::string& name);

// Kills the process groups of every run in progress (the caller's own
// interrupt: the children have groups of their own, so a Ctrl-C at the
// terminal does not reach them). Safe in a signal handler.
void kill_running();

// The environment a sanitizer build needs so that a report ends the child by a
// signal rather than by exit status 1 (which reads like a diagnostic).
std::vector<std::pair<std::string, std::string>> sanitizer_env();

// A directory of its own under the system's temporary directory, removed with
// everything in it when the object goes.
class Scratch {
  public:
    explicit Scratch(const std::string& prefix = "setter-run");
    // Under `parent` in place of the system's temporary directory.
    Scratch(const std::string& prefix, const std::string& parent);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::string& path() const { return path_; }
    void clear() const;  // removes everything inside

  private:
    std::string path_;
};

}  // namespace proc
