# Writes the service worker and site-version.txt for the site's files: the version is the start of
# a SHA-256 over every file's, so that any change to the site makes a new version and a new cache.
# cmake -DSITE_DIR=... -DSITE_FILES=a,b,... -DTEMPLATE=sw.js.in -P SiteVersion.cmake
string(REPLACE "," ";" SITE_FILES "${SITE_FILES}")
set(digests "")
foreach(file ${SITE_FILES})
  file(SHA256 ${SITE_DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 whole "${digests}")
string(SUBSTRING ${whole} 0 12 SITE_VERSION)
set(quoted "'./'")
foreach(file ${SITE_FILES} site-version.txt)
  string(APPEND quoted ", '${file}'")
endforeach()
set(SITE_FILES ${quoted})
file(WRITE ${SITE_DIR}/site-version.txt "${SITE_VERSION}\n")
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
