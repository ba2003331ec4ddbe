-- Drives a headless Ardour session with Sondrel's VST3 on a track.
-- Usage: ardour7-lua ArdourSession.lua RESULTS SESSION_FOLDER make|reopen [NAME=VALUE]...
--   make:   creates the session, puts the plug-in on a stereo track, sets the named parameters
--           (normalised values), rolls, saves and closes it;
--   reopen: loads the saved session, rolls, and reports again.
-- Both write the plug-in's latency, the track's output peak and every parameter's value to RESULTS,
-- one "key: value" line each: Ardour's own print does not always reach a pipe.

local resultsPath, sessionFolder, phase = arg[1], arg[2], arg[3]
local results = assert (io.open (resultsPath, "w"))

local function report (key, value)
	results:write (key .. ": " .. tostring (value) .. "\n")
	results:flush ()
end

local function fail (message)
	report ("error", message)
	results:close ()
	os.exit (1)
end

local sondrelId = "ABCDEF019182FAEB4B524E7A5364526B"
local sessionName = "sondrel"
local trackName = "Sondrel"
local sampleRate = 48000

local backend = AudioEngine:set_backend ("None (Dummy)", "", "")
if not backend then fail ("no dummy backend") end
backend:set_device_name ("Sine Wave") -- a steady tone on every capture port
if AudioEngine:start (false) ~= 0 then fail ("the engine did not start") end

local function parameterIndices (plugin)
	local indices = {}
	for i = 0, plugin:parameter_count () - 1 do
		local control, found = plugin:nth_parameter (i, true)
		if found[2] and plugin:parameter_is_input (control) then
			indices[plugin:parameter_label (control)] = i
		end
	end
	return indices
end

-- Rolls the transport for a second of audio, within a deadline of ten seconds.
local function roll (session)
	local start = session:transport_sample ()
	session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
	local began = ARDOUR.LuaAPI.monotonic_time ()
	while session:transport_sample () < start + sampleRate do
		if ARDOUR.LuaAPI.monotonic_time () - began > 10e6 then fail ("the transport did not roll") end
		ARDOUR.LuaAPI.usleep (10000)
	end
	session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
end

local session, track, insert
if phase == "make" then
	session = create_session (sessionFolder, sessionName, sampleRate)
	if not session then fail ("cannot create the session") end
	local tracks = session:new_audio_track (2, 2, nil, 1, trackName, ARDOUR.PresentationInfo.max_order,
		ARDOUR.TrackMode.Normal, true)
	track = tracks:front ()
	insert = ARDOUR.LuaAPI.new_plugin (session, sondrelId, ARDOUR.PluginType.VST3, "")
	if insert:isnil () then fail ("Ardour does not know the plug-in") end
	if track:add_processor_by_index (insert, 0, nil, true) ~= 0 then fail ("cannot add the plug-in") end
elseif phase == "reopen" then
	session = load_session (sessionFolder, sessionName)
	if not session then fail ("cannot load the session") end
	track = session:route_by_name (trackName):to_track ()
	if track:isnil () then fail ("the track is gone") end
	insert = track:nth_plugin (0)
	if insert:isnil () then fail ("the plug-in is gone") end
else
	fail ("unknown phase " .. tostring (phase))
end

local plugin = insert:to_insert ():plugin (0)
local indices = parameterIndices (plugin)

for i = 4, #arg do
	local name, value = string.match (arg[i], "^(.-)=([-0-9.e]+)$")
	if not name or indices[name] == nil then fail ("no parameter named '" .. tostring (name or arg[i]) .. "'") end
	if not ARDOUR.LuaAPI.set_processor_param (insert, indices[name], tonumber (value)) then
		fail ("cannot set '" .. name .. "'")
	end
end

-- The input is monitored, so that the tone runs through the plug-in without recording.
track:monitoring_control ():set_value (ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)
roll (session)

report ("latency", insert:signal_latency ())
report ("peak", track:peak_meter ():meter_level (0, ARDOUR.MeterType.MeterPeak))
local names = {}
for name in pairs (indices) do names[#names + 1] = name end
table.sort (names)
report ("parameters", #names)
for _, name in ipairs (names) do
	report ("parameter " .. name, string.format ("%.6f", ARDOUR.LuaAPI.get_processor_param (insert, indices[name], true)))
end

if phase == "make" and session:save_state ("", false, false, false, false, false) ~= 0 then
	fail ("cannot save the session")
end
close_session ()
report ("done", phase)
results:close ()
