/*
 * Serves four static files from the Pages folder as GET routes and fills in their placeholders on
 * the way out. The filling values are worked out once, when the routes are added, while the file
 * itself is read again for each request.
 */
#include "Platform/Server/PageService.h"

#include "Host/Base/Files.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Resources.h"

namespace platform::PageService {
namespace {

using host::ReplaceAll;

// The ampersand must go first: after the others it would turn the "&lt;" made from "<" into
// "&amp;lt;".
std::string Escaped(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string WhereDataGoes(const std::vector<std::string>& outsideServices) {
    if (outsideServices.empty()) return "<p><strong>Nothing leaves this computer.</strong></p>";
    std::string html = "<p><strong>Your settings send some of this to other servers:</strong></p><ul>";
    for (const std::string& service : outsideServices) html += "<li>" + Escaped(service) + "</li>";
    return html + "</ul>";
}

}  // namespace

void AddRoutes(LocalServer& server, const std::vector<std::string>& outsideServices) {
    const std::map<std::string, std::string> fillings = {
        {"{{version}}", host::Application::Version()},
        {"{{data_folder}}", Escaped(host::Application::DataFolder().string())},
        {"{{where_data_goes}}", WhereDataGoes(outsideServices)},
    };
    for (const std::string name : {"privacy.html", "useragreement.html", "store.html", "page.css"}) {
        const std::filesystem::path file = host::Resources::Root() / "Pages" / name;
        // The handler outlives this call, so it holds its own copies of the path and the fillings.
        server.Route("GET", '/' + name, [file, fillings](const ServerRequest&) {
            std::optional<std::string> text = host::ReadFile(file);
            // A file that can't be read gives a 404 for that request only.
            if (!text) return ServerReply::NotFound();
            for (const auto& [placeholder, filling] : fillings) text = ReplaceAll(*text, placeholder, filling);
            return ServerReply{200, *text, file.extension() == ".css" ? "text/css" : "text/html; charset=utf-8"};
        });
    }
}

}  // namespace platform::PageService
