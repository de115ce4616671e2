# SPDX-License-Identifier: GPL-3.0-or-later
# Run after the page is linked (cmake -P): the icons, the manifest and the offline worker beside
# index.*, then a .gz and a .br of every file for a server that sends them compressed.
#   -DPAGE_DIR=... -DSOURCE_DIR=... -DRSVG=... -DGZIP=... -DBROTLI=...
foreach(size 32 180 192 512)
  execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o ${PAGE_DIR}/icon-${size}.png
                          ${SOURCE_DIR}/packaging/solis-tarot.svg RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "rsvg-convert could not draw the ${size} px icon")
  endif()
endforeach()
configure_file(${SOURCE_DIR}/packaging/solis-tarot.svg ${PAGE_DIR}/icon.svg COPYONLY)

file(WRITE ${PAGE_DIR}/manifest.webmanifest [=[{
  "name": "Solis Tarot",
  "short_name": "Solis Tarot",
  "description": "Tarot readings with the Major Arcana or the full deck.",
  "start_url": "./",
  "scope": "./",
  "display": "standalone",
  "background_color": "#000000",
  "theme_color": "#000000",
  "icons": [
    { "src": "icon-192.png", "sizes": "192x192", "type": "image/png" },
    { "src": "icon-512.png", "sizes": "512x512", "type": "image/png" },
    { "src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "maskable" },
    { "src": "icon.svg", "sizes": "any", "type": "image/svg+xml" }
  ]
}
]=])

# The worker's cache is named after the page's contents, so a new build replaces the old copy.
set(files index.html index.js index.wasm index.data manifest.webmanifest icon.svg icon-32.png icon-180.png
          icon-192.png icon-512.png)
set(digest "")
foreach(f ${files})
  file(SHA256 ${PAGE_DIR}/${f} one)
  string(APPEND digest ${one})
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING ${digest} 0 16 version)
set(list "")
foreach(f ${files})
  string(APPEND list "  '${f}',\n")
endforeach()
configure_file(${SOURCE_DIR}/src/platform/web_sw.js.in ${PAGE_DIR}/sw.js @ONLY)

# Compressed copies, made afresh each build; the originals stay for servers that compress
# themselves or not at all.
file(GLOB stale ${PAGE_DIR}/*.gz ${PAGE_DIR}/*.br)
if(stale)
  file(REMOVE ${stale})
endif()
# Pictures are compressed already.
set(compressible ${files} sw.js)
list(FILTER compressible EXCLUDE REGEX "\\.png$")
foreach(f ${compressible})
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${PAGE_DIR}/${f} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${f}")
  endif()
  execute_process(COMMAND ${BROTLI} -q 11 -k -f ${PAGE_DIR}/${f} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "brotli failed on ${f}")
  endif()
endforeach()
