#pragma once

namespace web {

class WebHost;

/// Lets the page (and the browser test) ask the running host what a player
/// could see: where a named button sits on the page and where a named object
/// is in the world. Read only; the host must outlive the page.
void answerPageQueries(WebHost& host);

}  // namespace web
