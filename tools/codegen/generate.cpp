/*
 * Collects the whole output in memory, keyed by file name: four fixed files, and a header and
 * source for each schema file, which WriteGeneratedFiles can then compare with the folder.
 */
#include "codegen/emitters.h"

namespace codegen {

std::map<std::string, std::string> GenerateFiles(const Schema& schema) {
    std::map<std::string, std::string> files;
    files["type_info.h"] = EmitTypeInfoHeader(schema);
    files["enums.h"] = EmitEnumsHeader(schema);
    for (const FileDef& file : schema.files) {
        files[file.name + ".h"] = EmitClassesHeader(schema, file);
        files[file.name + ".cpp"] = EmitClassesSource(schema, file);
    }
    files["autogen_bundle.h"] = EmitRegistryHeader(schema);
    files["autogen_bundle.cpp"] = EmitRegistrySource(schema);
    return files;
}

}  // namespace codegen
