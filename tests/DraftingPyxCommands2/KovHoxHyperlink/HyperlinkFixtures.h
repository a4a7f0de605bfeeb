// A small part holding one annotation with a hyperlinks manager, PLM objects to link to, and
// scratch files: what the hyperlink tests build on.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "KovHyperlinksManager.h"
#include "KovISpecObject.h"
#include "KovPLMObjects.h"
#include "KovSpecObject.h"

namespace kovtest {

// An annotation as the hyperlink code sees it: a feature of the modeler, with hyperlinks.
class HyperlinkedAnnotation : public kovhost::ModelObject,
                              public kovhost::SpecObject,
                              public kovhost::HyperlinksManager {
 public:
  explicit HyperlinkedAnnotation(const char* name) : kovhost::ModelObject("annotation", name) {}
};

// "Bracket" holding "Text.1".
struct AnnotatedPart {
  AnnotatedPart() {
    part.Attach(new kovhost::ModelObject("part", "Bracket"));
    auto* made = new HyperlinkedAnnotation("Text.1");
    part->AddChild(made);
    made->Release();
    annotation = made;
  }
  void AddURL(const char* address, const char* title) {
    auto* link = new kovhost::Hyperlink(KovUnicodeString(address), KovUnicodeString(title));
    annotation->AddStoredHyperlink(link);
    link->Release();
  }
  void AddPLM(KovBaseUnknown* target, const char* title) {
    auto* link = new kovhost::Hyperlink(target, KovUnicodeString(title));
    annotation->AddStoredHyperlink(link);
    link->Release();
  }
  // "title=address" of each stored hyperlink, in order, then the comment.
  std::string Links() {
    std::string out;
    for (kovhost::Hyperlink* link : annotation->StoredHyperlinks())
      out +=
          std::string(link->Title().ConvertToChar()) + "=" + link->Address().ConvertToChar() + ";";
    KovUnicodeString comment;
    annotation->Host_GetComment(comment);
    return out + "|" + comment.ConvertToChar();
  }
  KovVar<kovhost::ModelObject> part;
  HyperlinkedAnnotation* annotation = nullptr;  // held by the part
};

template <class T, class... A>
KovVar<T> Make(A&&... args) {
  KovVar<T> object;
  object.Attach(new T(std::forward<A>(args)...));
  return object;
}

// A scratch directory, removed with everything in it at the end of the test.
struct ScratchDir {
  ScratchDir() {
    path = std::filesystem::temp_directory_path() /
           ("kovhox-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()));
    std::filesystem::create_directories(path);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string File(const std::string& name, const std::string& content) const {
    std::string file = (path / name).string();
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }
  std::string Path(const std::string& name) const { return (path / name).string(); }
  static int& Counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path;
};

}  // namespace kovtest
