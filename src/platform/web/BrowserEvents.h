#pragma once

namespace web {

class WebHost;

/// Listens to the page for the host's whole life: touches and the mouse on
/// the canvas, Space and Escape on the window, the browser's back gesture,
/// the page being hidden or shown and its size changing. The host must
/// outlive the page (it does: the page owns it until it closes).
void listenToPage(WebHost& host);

}  // namespace web
