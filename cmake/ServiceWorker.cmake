# Writes PAGE_DIR/sw.js from TEMPLATE, versioned by a hash of the page's files.
set(contents "")
foreach(file index.html page.css page.js manifest.webmanifest icon.svg icon-192.png icon-512.png icon-maskable-512.png gapwing-web.js gapwing-web.wasm gapwing-web.data)
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND contents "${hash}")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 GAPWING_PAGE_VERSION)
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)
