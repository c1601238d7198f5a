// setter: the problem setter's command line. Each subcommand registers itself
// (commands.h); the manifest is read on first use, so --help and gen work
// without a build tree. Status 2 for every usage or setup error, with one
// line on standard error.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

#include "commands.h"
#include "manifest/manifest.h"
#include "programs.h"

// Control comes back through exceptions: the subcommands are registered before the parse,
// app.parse runs the chosen one's callback, and what that callback throws picks the exit status
// below. The mutate command, for one, throws CLI::RuntimeError with its status even when that
// status is 0.
int main(int argc, char** argv) {
    CLI::App app{
        "setter: make instances of the collection's problems, run programs on them, and set "
        "programs against each other until they disagree, with the smallest such input",
        "setter"};
    app.require_subcommand(1);
    app.fallthrough();  // --manifest after the subcommand too
    std::string manifest_path;
    app.add_option("--manifest", manifest_path,
                   "The solver manifest (default: $SOLVERS_MANIFEST, else solvers.json beside "
                   "the bin directory setter runs from)");

    std::optional<manifest::Manifest> loaded;
    // The captures are references because manifest_path gets its value only during the parse: the
    // path must be looked up when a callback first asks, not here. Later calls return the same
    // loaded object.
    setter::ManifestSource manifest = [&]() -> const manifest::Manifest& {
        if (!loaded) loaded = manifest::read(manifest::locate(manifest_path));
        return *loaded;
    };
    setter::add_list_command(app, manifest);
    setter::add_gen_command(app);
    setter::add_run_command(app, manifest);
    setter::add_stress_command(app, manifest);
    setter::add_export_command(app, manifest);
    setter::add_verify_command(app);
    setter::add_mutate_command(app, manifest);
    setter::add_new_command(app, manifest);

    // The handlers' order matters. RuntimeError and both help calls derive from ParseError, and
    // that from std::exception, so the narrow ones come first; otherwise a subcommand's status 1
    // would be reported as a usage error with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::RuntimeError& e) {  // a subcommand's own status
        return e.get_exit_code();
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        if (app.get_subcommands().empty()) {
            std::string names, unknown;
            // The empty filter gives the registered commands, while the call without an argument
            // gives only those met in the parse.
            for (const auto* sub : app.get_subcommands({}))
                names += (names.empty() ? "" : ", ") + sub->get_name();
            // The first bare word is taken as the mistyped command. The value after --manifest is
            // stepped over, so "--manifest m.json frob" names frob. An empty argument leaves
            // unknown empty and the search goes on.
            for (int i = 1; i < argc && unknown.empty(); ++i) {
                std::string arg = argv[i];
                if (arg == "--manifest")
                    ++i;
                else if (arg[0] != '-')
                    unknown = arg;
            }
            if (!unknown.empty()) {
                std::cerr << "setter: no command named '" << unknown
                          << "'; the commands are: " << names << "\n";
                return 2;
            }
        }
        std::string help = "setter --help";
        if (auto subs = app.get_subcommands(); !subs.empty())
            help = "setter " + subs.front()->get_name() + " --help";
        std::cerr << "setter: " << e.what() << " (see " << help << ")\n";
        return 2;
    } catch (const setter::UsageError& e) {
        std::cerr << "setter: " << e.what() << "\n";
        return 2;
    } catch (const manifest::Error& e) {
        std::cerr << "setter: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {  // the machinery itself failed: no result
        std::cerr << "setter: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
