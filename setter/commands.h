// The subcommands, one registration each: list.cpp, gen.cpp, run.cpp, stress.cpp, ...
// The manifest is read when a subcommand first asks for it.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "manifest/manifest.h"

namespace setter {

using ManifestSource = std::function<const manifest::Manifest&()>;

void add_list_command(CLI::App& app, const ManifestSource& manifest);
void add_gen_command(CLI::App& app);
void add_run_command(CLI::App& app, const ManifestSource& manifest);
void add_stress_command(CLI::App& app, const ManifestSource& manifest);
void add_export_command(CLI::App& app, const ManifestSource& manifest);
void add_verify_command(CLI::App& app);
void add_mutate_command(CLI::App& app, const ManifestSource& manifest);
void add_new_command(CLI::App& app, const ManifestSource& manifest);

}  // namespace setter
